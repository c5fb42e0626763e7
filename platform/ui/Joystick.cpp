/*
 * Turns one finger, or the direction keys, into a deflection and moves the knob to match. Every
 * change goes through `Deflect`, so knob and value agree. The finger that holds the stick shuts
 * out other fingers and the keys until it is lifted.
 */
#include "platform/ui/Joystick.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<Joystick> kRegistration;

}  // namespace

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("_knob", &Joystick::_knob);
    fields.Add("_range", &Joystick::_range);
    fields.Add("_deadZone", &Joystick::_deadZone);
    fields.Show("_deflection", &Joystick::_deflection);
}

Vector2 Joystick::deflection() const {
    return isActiveAndEnabled() && Length(_deflection) > _deadZone ? _deflection : Vector2{};
}

Vector2 Joystick::PixelFor(const Vector2& deflection) const {
    return _knob->parent()->LocalToPixel(deflection * _range);
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    // A second finger leaves the holder as it is, and `OnDrag` then ignores it.
    _finger = _finger.value_or(pointer.finger);
    OnDrag(pointer);
}

void Joystick::OnPointerUp(const Pointer& pointer) {
    if (_finger == pointer.finger) {
        _finger.reset();
        Deflect({});
    }
}

void Joystick::OnDrag(const Pointer& pointer) {
    if (_finger == pointer.finger) {
        Deflect(_knob->parent()->PixelToLocal(pointer.position) / _range);
    }
}

void Joystick::OnKeyDirection(const Vector2& direction) {
    if (!_finger) {
        Deflect(direction);
    }
}

void Joystick::Deflect(const Vector2& deflection) {
    // Keys held on both axes give (1, 1), which becomes about (0.71, 0.71), no faster than
    // straight ahead.
    _deflection = ClampLength(deflection, 1.f);
    _knob->SetAnchoredPosition(_deflection * _range);
}

}  // namespace Platform
