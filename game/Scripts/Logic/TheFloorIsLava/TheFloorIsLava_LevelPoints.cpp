/*
 * Registers the spawn, goal and camera transforms as fields. The round and the opponents' manager
 * dereference them without a check, so a level needs all of them assigned.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelPoints.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<TheFloorIsLava_LevelPoints> kRegistration;

void TheFloorIsLava_LevelPoints::Describe(Fields<TheFloorIsLava_LevelPoints>& fields) {
    fields.Add("_spawnPoint", &TheFloorIsLava_LevelPoints::_spawnPoint);
    fields.Add("_highestPoint", &TheFloorIsLava_LevelPoints::_highestPoint);
    fields.Add("_cameraPoint", &TheFloorIsLava_LevelPoints::_cameraPoint);
}

}  // namespace Game
