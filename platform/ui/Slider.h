#pragma once

#include <optional>

#include "platform/fields/WiredEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Platform {

class Image;
class UiRect;

/// Picks a value in a range. The knob travels from edge to edge of its parent's rectangle.
class Slider final : public Component, public IPressHandler, public IDragHandler, public IKeyDirectionHandler {
public:
    static void Describe(Fields<Slider>& fields);

    /// Raised when the value changes, by a finger or by code.
    WiredEvent<float>& onValueChanged() { return _onValueChanged; }

    void SetRange(float min, float max);

    float value() const { return _value; }
    void SetValue(float value);

    /// From 0 at the least value to 1 at the greatest.
    float normalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    /// Where a finger has to be, in pixels, to pick that value.
    Vector2 PixelFor(float value) const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnKeyDirection(const Vector2& direction) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue() const;
    int axis() const { return _isVertical ? 1 : 0; }

    Ref<UiRect> _knob;
    Ref<Image> _fill;  ///< Optional.
    bool _isVertical = false;
    float _minValue = 0.f;
    float _maxValue = 1.f;
    float _value = 0.f;
    float _keySpeed = 1.f;  ///< Whole ranges a second, under a `KeyBinding`.
    WiredEvent<float> _onValueChanged;
    std::optional<int> _finger;
};

}  // namespace Platform
