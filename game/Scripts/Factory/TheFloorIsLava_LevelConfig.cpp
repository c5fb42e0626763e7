/*
 * Registers the type for one lava level, binds its members to keys and links the level to its
 * saved data by name.
 */
#include "game/Scripts/Factory/TheFloorIsLava_LevelConfig.h"

#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"

namespace Game {

using namespace Platform;

const Registration<TheFloorIsLava_LevelConfig> kRegistration;

void TheFloorIsLava_LevelConfig::Describe(Fields<TheFloorIsLava_LevelConfig>& fields) {
    fields.Add("_title", &TheFloorIsLava_LevelConfig::_title);
    fields.Add("_thumbnail", &TheFloorIsLava_LevelConfig::_thumbnail);
    fields.Add("_template", &TheFloorIsLava_LevelConfig::_template);
    fields.Add("_isReward", &TheFloorIsLava_LevelConfig::_isReward);
}

// Looks the data up by name() at each call and keeps no copy. The config stays const, yet the
// caller gets a reference through which the saved data can be changed.
TheFloorIsLava_LevelData& TheFloorIsLava_LevelConfig::data() const {
    return DataTheFloorIsLava::GetLevelData(name());
}

}  // namespace Game
