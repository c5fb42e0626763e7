/*
 * Lists the completed flag as the one field of a lava level's saved record.
 */
#include "game/Scripts/Data/TheFloorIsLava_LevelData.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

void TheFloorIsLava_LevelData::Describe(Fields<TheFloorIsLava_LevelData>& fields) {
    fields.Add("_isCompleted", &TheFloorIsLava_LevelData::_isCompleted);
}

}  // namespace Game
