/*
 * Turns finger positions and key directions into a value, and the value into a place for the knob.
 * Fingers, keys, code and a new range all go through `SetValue`, which clamps, moves the knob and
 * then raises the event. The first finger to press owns the slider until it lifts, and others are
 * ignored meanwhile.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<Slider> kRegistration;

}  // namespace

void Slider::Describe(Fields<Slider>& fields) {
    fields.Add("_knob", &Slider::_knob);
    fields.Add("_fill", &Slider::_fill);
    fields.Add("_isVertical", &Slider::_isVertical);
    fields.Add("_minValue", &Slider::_minValue);
    fields.Add("_maxValue", &Slider::_maxValue);
    fields.Add("_value", &Slider::_value);
    fields.Add("_keySpeed", &Slider::_keySpeed);
    fields.Add("_onValueChanged", &Slider::_onValueChanged);
    fields.Method("SetValue", &Slider::SetValue);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    // Clamps the old value to the new range, which may raise the event, and moves the knob even if
    // the value stays.
    SetValue(_value);
}

void Slider::SetValue(float value) {
    const float previous = std::exchange(_value, Clamp(value, _minValue, _maxValue));
    ShowValue();
    // Compares after clamping, so pushing on past an end raises nothing.
    if (_value != previous) {
        _onValueChanged.Raise(_value);
    }
}

Vector2 Slider::PixelFor(float value) const {
    const UiRect& track = *_knob->parent();
    const Rect travel = track.rect();
    Vector2 point = travel.center();
    // With a range of 0 to 10 and a track from -100 to 100, a value of 2.5 lies at -50. `OnDrag`
    // maps the other way.
    point[axis()] = Lerp(travel.min()[axis()], travel.max()[axis()], InverseLerp(_minValue, _maxValue, value));
    return track.LocalToPixel(point);
}

void Slider::OnPointerDown(const Pointer& pointer) {
    _finger = _finger.value_or(pointer.finger);
    OnDrag(pointer);
}

void Slider::OnPointerUp(const Pointer& pointer) {
    if (_finger == pointer.finger) {
        _finger.reset();
    }
}

void Slider::OnDrag(const Pointer& pointer) {
    if (_finger != pointer.finger) {
        return;
    }
    const UiRect& track = *_knob->parent();
    const Rect travel = track.rect();
    const float along = track.PixelToLocal(pointer.position)[axis()];
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(travel.min()[axis()], travel.max()[axis()], along)));
}

void Slider::OnKeyDirection(const Vector2& direction) {
    SetValue(_value + direction[axis()] * _keySpeed * (_maxValue - _minValue) * Clock::unscaledDeltaTime());
}

void Slider::ShowValue() const {
    Vector2 anchor{0.5f};
    anchor[axis()] = normalizedValue();
    // Both anchors at one point move the knob without stretching it.
    _knob->SetAnchors({anchor, anchor});
    if (_fill) {
        _fill->SetFill(normalizedValue());
    }
}

}  // namespace Platform
