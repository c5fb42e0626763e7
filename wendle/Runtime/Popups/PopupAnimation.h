#pragma once

// The parts of a popup's opening.

#include "platform/tween/Tweens.h"
#include "wendle/Runtime/UI/Backdrop.h"

namespace Wendle {

class Popup;

class PopupAnimation : public Platform::Object {
public:
    static void Describe(Platform::Fields<PopupAnimation>& fields);

    virtual std::string displayName() const { return {}; }
    virtual Platform::Tween GetTween(Popup& /*popup*/, float /*duration*/) { return {}; }

    void Apply(Popup& popup, const Platform::Sequence& sequence);

private:
    Platform::Vector2 _durationRange{0.f, 1.f};  ///< The part of the opening that it spans, as fractions.
};

/// Dims what lies behind the popup and stops fingers from reaching it.
class PopupAnimationBackground : public PopupAnimation, public Backdrop {
public:
    PopupAnimationBackground() : Backdrop(0.5f) {}

    static void Describe(Platform::Fields<PopupAnimationBackground>& fields);

    std::string displayName() const override { return "Background"; }
    Platform::Tween GetTween(Popup& popup, float duration) override;
};

class PopupAnimationFade : public PopupAnimation {
public:
    std::string displayName() const override { return "Fade"; }
    Platform::Tween GetTween(Popup& popup, float duration) override;
};

class PopupAnimationScale : public PopupAnimation {
public:
    static void Describe(Platform::Fields<PopupAnimationScale>& fields);

    std::string displayName() const override { return "Scale"; }
    Platform::Tween GetTween(Popup& popup, float duration) override;

private:
    Platform::Ref<Platform::Transform> _target;  ///< The popup's own when none is set.
    float _scaleStart = 0.3f;
    float _scaleEnd = 1.f;
    Platform::Ease _ease = Platform::Ease::OutBack;
};

}  // namespace Wendle
