/*
 * A press handler that raises an event when clicked and keeps the state that its tint depends on.
 */
#pragma once

#include "platform/fields/WiredEvent.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiModifier.h"

namespace Platform {

enum class ButtonTransition {
    None,
    Tint,  ///< Darker while pressed, and grey while not interactable.
};

/// Clicked through any target on or below its object.
class Button final : public UiModifier, public IPressHandler {
public:
    static void Describe(Fields<Button>& fields);

    WiredEvent<>& onClick() { return _onClick; }

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SetTransition(ButtonTransition transition) { _transition = transition; }

    void Modify(UiState& state) const override;
    // Refusing here keeps down and click from the whole object, so `_onClick` is not raised by a
    // press while this is false.
    bool acceptsPresses() const override { return _interactable; }
    // Counted, not flagged: with two fingers down, lifting one leaves 1 and the button still looks
    // pressed.
    void OnPointerDown(const Pointer&) override { ++_fingersDown; }
    void OnPointerUp(const Pointer&) override { --_fingersDown; }
    void OnPointerClick(const Pointer&) override { _onClick.Raise(); }

private:
    WiredEvent<> _onClick;
    bool _interactable = true;
    ButtonTransition _transition = ButtonTransition::Tint;
    int _fingersDown = 0;
};

}  // namespace Platform
