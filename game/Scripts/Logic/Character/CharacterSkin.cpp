/*
 * Switches the booster models of a skin on and off together with the boosters they stand for.
 */
#include "game/Scripts/Logic/Character/CharacterSkin.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<CharacterSkin> kRegistration;

void CharacterSkin::Describe(Fields<CharacterSkin>& fields) {
    fields.Add("_objJetPack", &CharacterSkin::_objJetPack);
    fields.Add("_objShoes", &CharacterSkin::_objShoes);
}

void CharacterSkin::ShowBoosters(bool hasJetPack, bool hasShoes) {
    // A skin may come without a jet pack, and an empty list of shoes is fine too.
    if (_objJetPack) {
        _objJetPack->SetActive(hasJetPack);
    }
    for (const Ref<SceneObject>& shoe : _objShoes) {
        shoe->SetActive(hasShoes);
    }
}

}  // namespace Game
