#include "game/Scripts/Logic/Character/CharacterDie.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterRagdoll.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterSkin.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

const Registration<CharacterDie> kRegistration;

void CharacterDie::Describe(Fields<CharacterDie>& fields) {
    fields.Add("_sfx", &CharacterDie::_sfx);
    fields.Add("_vfx", &CharacterDie::_vfx);
}

void CharacterDie::OnStart() {
    _character = GetComponent<Character>();
    _character->eventDie.Add(this, &CharacterDie::Character_EventDie);
    _character->eventRevive.Add(this, &CharacterDie::Character_EventRevive);
}

// Null while the renderer has no skin, so both handlers test the result.
Ref<SceneObject> CharacterDie::skinRoot() const {
    const Ref<CharacterSkin> skin = _character->rendererComp()->skin();
    return skin ? skin->sceneObject() : nullptr;
}

void CharacterDie::Character_EventDie() {
    const Transform& own = *_character->transform();
    const Ref<SceneObject> skin = skinRoot();
    if (skin) {
        skin->SetActive(false);
    }
    if (Nollex::RemoteConfig::CONFIG().characterStickEnable) {
        // One unit above the character's position, so at height 2 the effect appears at 3.
        _objVfx = Instantiate(_vfx, {own.position() + kUp, own.rotation()});
    } else if (skin) {
        // The copy is made after the original was hidden, so it is switched on by itself. It
        // shares the skin's parent and can be torn apart while the original stays whole for the
        // revival.
        _objRagdoll = Instantiate(*skin, skin->transform()->parent());
        _objRagdoll->SetActive(true);
        if (const auto ragdoll = _objRagdoll->GetComponentInChildren<CharacterRagdoll>()) {
            ragdoll->Explode();
        }
    }
    Wendle::AudioManager::PlayAt(_sfx, own.position());
}

void CharacterDie::Character_EventRevive() {
    if (const Ref<SceneObject> skin = skinRoot()) {
        skin->SetActive(true);
    }
    // The exchange leaves both members null, so a second revival does not destroy the same objects
    // again.
    Destroy(std::exchange(_objRagdoll, nullptr));
    Destroy(std::exchange(_objVfx, nullptr));
}

}  // namespace Game
