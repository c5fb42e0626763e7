/*
 * Keeps a pane under this object and listens for its break. A break plays a sound and starts a
 * delay, after which `GenerateBreakable` swaps the broken pane for a fresh one.
 */
#include "game/Scripts/Logic/Props/PlatformGlass.h"

#include "game/Scripts/Logic/Props/PlatformBreakable.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

const Registration<PlatformGlass> kRegistration;

void PlatformGlass::Describe(Fields<PlatformGlass>& fields) {
    fields.Add("_isBreakable", &PlatformGlass::_isBreakable);
    fields.Add("_template", &PlatformGlass::_template);
    fields.Add("_respawnDelay", &PlatformGlass::_respawnDelay);
    fields.Add("_sfxBroken", &PlatformGlass::_sfxBroken);
}

// Serves both start and respawn: an unbroken pane is kept, a broken or absent one is replaced, and
// either way the placement and trigger setting are applied again.
void PlatformGlass::GenerateBreakable() {
    if (_current && _current->isBroken) {
        // Clearing `_current` here is what makes the next test build a replacement.
        Destroy(std::exchange(_current, nullptr)->sceneObject());
    }
    if (!_current) {
        Hold(Instantiate<PlatformBreakable>(_template, transform()));
    }
    _current->transform()->SetLocalScale(Vector3{1.f});
    _current->transform()->SetLocalPosition({});
    _current->GetComponent<BoxCollider>()->SetIsTrigger(_isBreakable);
}

void PlatformGlass::OnGlassBreak() {
    Wendle::AudioManager::PlayAt(Wendle::ExtensionsArray::GetRandom(_sfxBroken), transform()->position());
    _tween.Kill();
    _tween = Tweens::After(_respawnDelay, {this, &PlatformGlass::GenerateBreakable}).Unscaled();
}

void PlatformGlass::OnStart() {
    // Adopting a pane that is already a child avoids building a second one over it.
    if (const auto pane = GetComponentInChildren<PlatformBreakable>()) {
        Hold(pane);
    }
    GenerateBreakable();
}

void PlatformGlass::OnDestroy() {
    _tween.Kill();
}

// Call this once for each pane, since it adds a handler every time.
void PlatformGlass::Hold(Ref<PlatformBreakable> pane) {
    _current = pane;
    _current->onBreak.Add(this, &PlatformGlass::OnGlassBreak);
}

}  // namespace Game
