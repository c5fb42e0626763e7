/*
 * Registers the type for one arena level and binds its title, thumbnail, template, reward flag and
 * opponents to keys.
 */
#include "game/Scripts/Factory/Parrix_LevelConfig.h"

#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"

namespace Game {

using namespace Platform;

const Registration<Parrix_LevelConfig> kRegistration;

void Parrix_LevelConfig::Describe(Fields<Parrix_LevelConfig>& fields) {
    fields.Add("_title", &Parrix_LevelConfig::_title);
    fields.Add("_thumbnail", &Parrix_LevelConfig::_thumbnail);
    fields.Add("_templateAsset", &Parrix_LevelConfig::_templateAsset);
    fields.Add("_isReward", &Parrix_LevelConfig::_isReward);
    // Repeats count: Normal_1, Normal_1, Target_1 stands for three opponents, two of them alike.
    fields.Add("_listAI", &Parrix_LevelConfig::_listAI);
}

}  // namespace Game
