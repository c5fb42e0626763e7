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
/// Its tweens are made once, so a message costs no memory beyond the text's first growth.
class Announcement : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<Announcement>& fields);

    void PushMessageFadeIn(std::string_view msg);

    /// Appears at once, with a pulse.
    void PushMessageScale(std::string_view msg);

    /// Appears at once.
    void PushMesseage(std::string_view msg);

private:
    /// The tween whose end starts the wait before the fade-out.
    enum class Entrance { None, FadeIn, Scale };

    void OnWake() override;
    void OnStart() override;

    void Begin(std::string_view msg, Entrance entrance);
    void FadeIn_OnComplete();
    void Scale_OnComplete();
    void Hide();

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
    Entrance _entrance = Entrance::None;
    bool _isShowing = false;
    Platform::Ref<Platform::UiGroup> _uiGroup;
    Platform::Tween _tweenFadeIn;
    Platform::Tween _tweenFadeOut;
    Platform::Tween _tweenScale;
};

}  // namespace Game
