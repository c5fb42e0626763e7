/*
 * Plays one kept tween forwards on a press and backwards on release. While the press lasts,
 * sliding off the object plays it back and sliding on again plays it forwards. `InitTween` makes
 * the tween when there is none alive, and `OnDisable` kills it, so changed settings take effect
 * only after the component is disabled and enabled again.
 */
#include "wendle/Runtime/UI/UIGraphicScale.h"

#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Wendle {

using namespace Platform;

const Registration<UIGraphicScale> kRegistration;

constexpr float kSlowestScaleSpeed = 0.1f;

void UIGraphicScale::Describe(Fields<UIGraphicScale>& fields) {
    fields.Add("_tfTarget", &UIGraphicScale::_tfTarget);
    fields.Add("_scaleValue", &UIGraphicScale::_scaleValue);
    fields.Add("_scaleSpeed", &UIGraphicScale::_scaleSpeed);
    fields.Method("ScaleUp", &UIGraphicScale::ScaleUp);
    fields.Method("ScaleDown", &UIGraphicScale::ScaleDown);
}

void UIGraphicScale::ScaleUp() {
    InitTween();
    _tween.PlayForward();
}

void UIGraphicScale::ScaleDown() {
    InitTween();
    _tween.PlayBackward();
}

void UIGraphicScale::OnPointerDown(const Pointer&) {
    _isDown = true;
    ScaleUp();
}

void UIGraphicScale::OnPointerUp(const Pointer&) {
    _isDown = false;
    ScaleDown();
}

void UIGraphicScale::OnPointerEnter(const Pointer&) {
    // Without a press that began here, a pointer passing over must not scale anything.
    if (_isDown) {
        ScaleUp();
    }
}

void UIGraphicScale::OnPointerExit(const Pointer&) {
    if (_isDown) {
        ScaleDown();
    }
}

void UIGraphicScale::OnWake() {
    if (!_tfTarget) {
        _tfTarget = transform();
    }
}

/// The tween is made here rather than at the first touch, which would cost memory in the middle of play.
void UIGraphicScale::OnEnable() {
    InitTween();
}

void UIGraphicScale::OnDisable() {
    // A button never pressed keeps whatever scale it has.
    if (_tween.elapsed() > 0.f) {
        // Must come before the kill, which would otherwise leave the target part way to its
        // pressed scale.
        _tween.Rewind();
    }
    _tween.Kill();
}

void UIGraphicScale::InitTween() {
    if (_tween.isAlive()) {
        return;
    }
    // From 1 to 0.9 at speed 1 takes 0.1 s. A speed of zero or less counts as 0.1, which gives 1 s
    // rather than a division by zero.
    const float seconds = std::abs(_scaleValue.x - _scaleValue.y) / std::max(_scaleSpeed, kSlowestScaleSpeed);
    _tween =
        Tweens::Scale(_tfTarget, Vector3{_scaleValue.y}, seconds).StartingAt(Vector3{_scaleValue.x}).Kept().Unscaled();
    // Held at its start until a press plays it.
    _tween.Pause();
}

}  // namespace Wendle
