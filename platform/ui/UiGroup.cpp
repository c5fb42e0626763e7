/*
 * Multiplies its alpha into the inherited tint and combines its switches with those from above.
 * Two nested groups at 0.5 show at 0.25, and what an outer group switches off, an inner one cannot
 * switch on.
 */
#include "platform/ui/UiGroup.h"

#include "platform/fields/Fields.h"

namespace Platform {
namespace {

const Registration<UiGroup> kRegistration;

}  // namespace

void UiGroup::Describe(Fields<UiGroup>& fields) {
    fields.Add("_alpha", &UiGroup::_alpha);
    fields.Add("_interactable", &UiGroup::_interactable);
    fields.Add("_takesTouches", &UiGroup::_takesTouches);
    fields.Method("SetAlpha", &UiGroup::SetAlpha);
    fields.Method("SetInteractable", &UiGroup::SetInteractable);
    fields.Method("SetTakesTouches", &UiGroup::SetTakesTouches);
}

void UiGroup::Modify(UiState& state) const {
    state.tint.a *= _alpha;
    state.isInteractable &= _interactable;
    state.takesTouches &= _takesTouches;
}

}  // namespace Platform
