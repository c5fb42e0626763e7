/*
 * Registers the level's points, lava timing, height and bounds as fields. The class only stores
 * these values and hands them out; the round reads its points and countdown length from here.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<TheFloorIsLava_Level> kRegistration;

void TheFloorIsLava_Level::Describe(Fields<TheFloorIsLava_Level>& fields) {
    fields.Add("_points", &TheFloorIsLava_Level::_points);
    fields.Add("_lavaDelay", &TheFloorIsLava_Level::_lavaDelay);
    fields.Add("_lavaDuration", &TheFloorIsLava_Level::_lavaDuration);
    fields.Add("_lavaHeight", &TheFloorIsLava_Level::_lavaHeight);
    fields.Add("_bounds", &TheFloorIsLava_Level::_bounds);
}

}  // namespace Game
