#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Platform {

class UiRect;

/// An analogue stick on the screen, held by the first finger that lands on it. The knob rests at the pivot of its
/// parent; the object that takes the touches may be much larger.
class Joystick final : public Component, public IPressHandler, public IDragHandler, public IKeyDirectionHandler {
public:
    static void Describe(Fields<Joystick>& fields);

    /// At most 1 long; zero in the dead zone and while the stick is hidden.
    Vector2 deflection() const;
    float horizontal() const { return deflection().x; }
    float vertical() const { return deflection().y; }

    /// Where a finger has to be, in pixels, for that deflection.
    Vector2 PixelFor(const Vector2& deflection) const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnKeyDirection(const Vector2& direction) override;

private:
    void Deflect(const Vector2& deflection);

    Ref<UiRect> _knob;
    float _range = 80.f;      ///< Units from the centre to full deflection.
    float _deadZone = 0.08f;  ///< Of full deflection.
    Vector2 _deflection;
    std::optional<int> _finger;
};

}  // namespace Platform
