/*
 * Registers the catalogue's tile type, binds its members to keys and checks the tile's scene name
 * in OnLoaded.
 */
#include "game/Scripts/Factory/MiniGameConfig.h"

#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"

namespace Game {

using namespace Platform;

const Registration<MiniGameConfig> kRegistration;

void MiniGameConfig::Describe(Fields<MiniGameConfig>& fields) {
    fields.Add("_type", &MiniGameConfig::_type);
    fields.Add("_title", &MiniGameConfig::_title);
    fields.Add("_thumbnail", &MiniGameConfig::_thumbnail);
    fields.Add("_isMostPlayed", &MiniGameConfig::_isMostPlayed);
    fields.Add("_sceneName", &MiniGameConfig::_sceneName);
    fields.Add("_isComingSoon", &MiniGameConfig::_isComingSoon);
}

// A coming soon tile may leave the scene name empty; another tile with an empty name throws.
// DataError is the type that MiniGameEntry::FromData catches, which is how such a tile drops out
// of the catalogue.
void MiniGameConfig::OnLoaded() {
    if (!_isComingSoon && _sceneName.name.empty()) {
        throw DataError(
            "a tile that is not coming soon needs a `_sceneName`, the scene that it opens, such as "
            "MiniGame_EasyObby");
    }
}

}  // namespace Game
