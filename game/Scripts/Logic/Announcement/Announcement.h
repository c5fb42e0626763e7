#pragma once

#include <string_view>

#include "platform/tween/Tween.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Label;
class UiGroup;
}  // namespace Platform

namespace Game {

/// A banner that shows one message for a moment, on scaled time. A new message takes over from the one showing.
class Announcement : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<Announcement>& fields);

    void PushMessageFadeIn(std::string_view msg);

    /// Appears at once, with a pulse.
    void PushMessageScale(std::string_view msg);

    /// Appears at once.
    void PushMesseage(std::string_view msg);

private:
    void OnWake() override;
    void OnStart() override;

    void Begin(std::string_view msg);
    Platform::Flow<> FadeOutAfter(Platform::Tween entrance);
    void Hide() { sceneObject()->SetActive(false); }

    // Durations are in seconds.
    Platform::Ref<Platform::Label> _txtMain;
    float _fadeInDuration = 0.3f;
    Platform::Ease _fadeInEase = Platform::Ease::OutSine;
    float _fadeOutDelay = 1.f;
    float _fadeOutDuration = 0.3f;
    Platform::Ease _fadeOutEase = Platform::Ease::OutSine;
    float _scaleDuration = 0.3f;  ///< Out and back.
    Platform::Ease _scaleEase = Platform::Ease::OutSine;
    float _scaleValue = 1.1f;
    Platform::FlowHandle _cts;
    Platform::Ref<Platform::UiGroup> _uiGroup;
    Platform::Tween _tweenFadeIn;
    Platform::Tween _tweenFadeOut;
    Platform::Tween _tweenScale;
};

}  // namespace Game
