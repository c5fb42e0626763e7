/*
 * Swaps the skin below a character without waiting for the new one. LoadSkin drops the old skin
 * and starts a flow that awaits the template, places an instance under this object and brings its
 * boosters up to date. From OnStart on, the character's booster event refreshes whichever skin is
 * present.
 */
#include "game/Scripts/Logic/Character/CharacterRenderer.h"

#include "game/Scripts/Factory/CharacterSkinConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterSkin.h"
#include "platform/assets/AssetRef.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<CharacterRenderer> kRegistration;

void CharacterRenderer::LoadSkin(Ref<CharacterSkinConfig> config) {
    ReleaseSkin();
    _skinConfig = config;
    _loading = Load().Forget();
}

void CharacterRenderer::OnWake() {
    _character = GetComponent<Character>();
}

void CharacterRenderer::OnStart() {
    _character->eventBoosterUpdate.Add(this, &CharacterRenderer::Character_EventBoosterUpdate);
}

void CharacterRenderer::OnDestroy() {
    ReleaseSkin();
}

Flow<> CharacterRenderer::Load() {
    const AssetHandle loaded = co_await LoadAsync(_skinConfig->template_());
    _skin = Instantiate<CharacterSkin>(loaded.asset(), transform());
    _skin->transform()->SetLocalPosition({});
    _skin->transform()->SetLocalRotation({});
    // A booster event raised during the load found no skin to change, so the present state is
    // applied here.
    Character_EventBoosterUpdate();
}

void CharacterRenderer::ReleaseSkin() {
    // Cancelling first keeps an earlier load from adding its skin beside the one asked for later.
    _loading.Cancel();
    if (_skin) {
        // The field is emptied before the destruction, so skin() no longer hands out the old skin.
        Destroy(std::exchange(_skin, nullptr)->sceneObject());
    }
}

void CharacterRenderer::Character_EventBoosterUpdate() {
    if (_skin && _character) {
        _skin->ShowBoosters(_character->boosterJetpackEnabled(), _character->boosterShoesEnabled());
    }
}

}  // namespace Game
