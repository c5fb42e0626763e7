#pragma once

#include "platform/tween/Sequence.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Game {

/// The toast: a short notice that pops up above every view, rises and fades, on unscaled time.
/// Its root has a `UiGroup` and spans the area that it rises in; its first child is the panel that moves.
class UINotificationText : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<UINotificationText>& fields);

    /// There is one toast, so this replaces a notice that is still showing.
    static void Push(std::string msg);

    void Show(std::string msg);

private:
    void ConstructSequence();
    Platform::Tween FadeUiGroup(float from, float to, float seconds) const;

    // Durations are in seconds.
    Platform::Ref<Platform::Label> _txtMain;
    float _fadeInDuration = 0.35f;
    float _scaleDuration = 0.25f;
    Platform::Ease _scaleEase = Platform::Ease::Linear;
    Platform::Vector2 _anchorY{0.7f, 0.75f};  ///< Where the panel starts and ends, as fractions of the root's height.
    float _moveDuration = 0.4f;
    Platform::Ease _moveEase = Platform::Ease::Linear;
    float _fadeOutDelay = 0.5f;
    float _fadeOutDuration = 0.9f;
    Platform::Sequence _sequence;
};

}  // namespace Game
