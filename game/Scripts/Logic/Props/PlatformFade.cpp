/*
 * Fades out when a character touches it, switches its object off, and switches it on again after a
 * delay. `_tween` serves first as the fade and then as the wait, so one live tween means "not
 * solid" through both stages, and touches in that time are ignored.
 */
#include "game/Scripts/Logic/Props/PlatformFade.h"

#include <cmath>
#include <limits>

#include "platform/assets/Assets.h"
#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

const Registration<PlatformFade> kRegistration;

void PlatformFade::Describe(Fields<PlatformFade>& fields) {
    fields.Add("_renderer", &PlatformFade::_renderer);
    fields.Add("_fadeDuration", &PlatformFade::_fadeDuration);
    fields.Add("_appearDelay", &PlatformFade::_appearDelay);
    fields.Add("_sfxTrigger", &PlatformFade::_sfxTrigger);
}

void PlatformFade::OnCollisionEnter(Character&) {
    if (!isSolid()) {
        return;
    }
    // The alpha is written to a copy, so `_materialOrigin` keeps the value that the next fade
    // starts from.
    _materialFading = Assets::Copy(*_materialOrigin);
    _renderer->SetMaterial(_materialFading.get());
    _tween = Tweens::Value(_materialOrigin->color.a, 0.f, _fadeDuration,
                           {this, [this](float alpha) { _materialFading->color.a = alpha; }});
    _tween.OnComplete({this, &PlatformFade::OnFadeComplete});
    Wendle::AudioManager::PlayAt(Wendle::ExtensionsArray::GetLoop(_sfxTrigger, s_triggerIndex()++),
                                 transformCached()->position());
}

float PlatformFade::secondsLeft() const {
    // With a fade of 0.75 seconds and 0.3 elapsed this gives 0.45.
    if (isSolid()) {
        return std::numeric_limits<float>::infinity();
    }
    // Away, the object is switched off and the tween is the wait to come back.
    return sceneObjectCached()->activeInHierarchy() ? std::fmax(_tween.duration() - _tween.elapsed(), 0.f) : 0.f;
}

int& PlatformFade::s_triggerIndex() {
    return RunState<int, PlatformFade>::Get();
}

void PlatformFade::OnStart() {
    _materialOrigin = _renderer->material();
}

void PlatformFade::OnDestroy() {
    // Both tweens call back into this object, so neither may outlive it.
    _tween.Kill();
}

void PlatformFade::OnFadeComplete() {
    sceneObjectCached()->SetActive(false);
    // The renderer drops the faded copy here, before the next touch replaces and frees it.
    _renderer->SetMaterial(_materialOrigin);
    _tween.Kill();
    _tween = Tweens::After(_appearDelay, {this, [this] { sceneObjectCached()->SetActive(true); }});
}

}  // namespace Game
