/*
 * Registers the character settings and picks the skin list in force. skins() turns two remote
 * switches into one of four lists, and GetSkinCurrent() searches that list for the worn skin.
 * Neither keeps its result, so a change in the remote settings shows at the next call.
 */
#include "game/Scripts/Factory/FactoryCharacter.h"

#include "nollex/Analytic/RemoteConfig.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<FactoryCharacter> kRegistration;

void FactoryCharacter::Describe(Fields<FactoryCharacter>& fields) {
    fields.Add("_skinNormal", &FactoryCharacter::_skinNormal);
    fields.Add("_skinNormalNonIP", &FactoryCharacter::_skinNormalNonIP);
    fields.Add("_skinStick", &FactoryCharacter::_skinStick);
    fields.Add("_skinStickNonIP", &FactoryCharacter::_skinStickNonIP);
    fields.Add("_skinStickEnable", &FactoryCharacter::_skinStickEnable);
    fields.Add("_skinNonIPEnable", &FactoryCharacter::_skinNonIPEnable);
    fields.Add("_boosterJumpMultiple", &FactoryCharacter::_boosterJumpMultiple);
    fields.Add("_scaleMin", &FactoryCharacter::_scaleMin);
    fields.Add("_scaleMax", &FactoryCharacter::_scaleMax);
    fields.Add("_scaleAnimatorSpeedMin", &FactoryCharacter::_scaleAnimatorSpeedMin);
    fields.Add("_scaleAnimatorSpeedMax", &FactoryCharacter::_scaleAnimatorSpeedMax);
    fields.Add("_scaleMovementMin", &FactoryCharacter::_scaleMovementMin);
    fields.Add("_scaleMovementMax", &FactoryCharacter::_scaleMovementMax);
    fields.Add("_scaleJumpMin", &FactoryCharacter::_scaleJumpMin);
    fields.Add("_scaleJumpMax", &FactoryCharacter::_scaleJumpMax);
}

// The reference points into the shared instance. With characterStickEnable on and
// characterNonIPEnable off it is `_skinStick`; with both off it is `_skinNormal`.
const std::vector<Ref<CharacterSkinConfig>>& FactoryCharacter::skins() {
    const FactoryCharacter& factory = *instance();
    const Nollex::RemoteConfig& remote = Nollex::RemoteConfig::CONFIG();
    if (remote.characterStickEnable) {
        return remote.characterNonIPEnable ? factory._skinStickNonIP : factory._skinStick;
    }
    return remote.characterNonIPEnable ? factory._skinNormalNonIP : factory._skinNormal;
}

// The first match wins, so the order of the list decides if several skins report themselves as
// current.
Ref<CharacterSkinConfig> FactoryCharacter::GetSkinCurrent() {
    for (const Ref<CharacterSkinConfig>& skin : skins()) {
        if (skin->IsCurrent()) {
            return skin;
        }
    }
    // The list needs at least one skin: on an empty one, at(0) throws std::out_of_range.
    return skins().at(0);
}

}  // namespace Game
