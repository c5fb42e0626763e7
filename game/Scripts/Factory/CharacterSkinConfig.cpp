/*
 * Registers the skin asset type and ties each skin to its saved state, using the asset's name as
 * the key.
 */
#include "game/Scripts/Factory/CharacterSkinConfig.h"

#include "game/Scripts/Data/DataCharacterSkin.h"
#include "platform/fields/Fields.h"
#include "platform/render/Sprite.h"

namespace Game {

using namespace Platform;

const Registration<CharacterSkinConfig> kRegistration;

void CharacterSkinConfig::Describe(Fields<CharacterSkinConfig>& fields) {
    fields.Add("_thumbnail", &CharacterSkinConfig::_thumbnail);
    fields.Add("_avatar", &CharacterSkinConfig::_avatar);
    fields.Add("_template", &CharacterSkinConfig::_template);
}

CharacterSkinData& CharacterSkinConfig::data() {
    // The first call looks the record up, adding a locked one if there is none; later calls reuse
    // the pointer.
    if (!_data) {
        _data = &DataCharacterSkin::Get(name());
    }
    return *_data;
}

bool CharacterSkinConfig::IsCurrent() const {
    return DataCharacterSkin::current() == name();
}

}  // namespace Game
