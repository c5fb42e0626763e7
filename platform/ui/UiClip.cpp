/*
 * Cuts the inherited clip down to its rectangle's upright pixel box, so a nested clip cannot widen
 * it.
 */
#include "platform/ui/UiClip.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<UiClip> kRegistration;

}  // namespace

void UiClip::Modify(UiState& state) const {
    state.clip = state.clip.Intersection(GetComponent<UiRect>()->pixelBounds());
}

}  // namespace Platform
