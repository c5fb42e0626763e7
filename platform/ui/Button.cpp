/*
 * Registers the button's fields and darkens its object's UI state while it is held or switched
 * off.
 */
#include "platform/ui/Button.h"

#include "platform/fields/Fields.h"

namespace Platform {
namespace {

const Registration<Button> kRegistration;

constexpr Color kPressedTint{0.88f, 0.88f, 0.92f};
constexpr Color kDisabledTint{0.66f, 0.66f, 0.72f};

}  // namespace

void Button::Describe(Fields<Button>& fields) {
    fields.Add("_onClick", &Button::_onClick);
    fields.Add("_interactable", &Button::_interactable);
    fields.Add("_transition", &Button::_transition);
    fields.Method("SetInteractable", &Button::SetInteractable);
}

void Button::Modify(UiState& state) const {
    if (_transition == ButtonTransition::Tint && (!_interactable || _fingersDown > 0)) {
        // Multiplied in, so a tint already in the state is kept. A button that is switched off
        // while held takes the disabled tint.
        state.tint = state.tint * (_interactable ? kPressedTint : kDisabledTint);
    }
}

}  // namespace Platform
