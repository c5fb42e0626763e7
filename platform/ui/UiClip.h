#pragma once

#include "platform/ui/UiModifier.h"

namespace Platform {

/// Outside this object's rectangle, nothing on or below it is drawn or touched.
class UiClip final : public UiModifier {
public:
    void Modify(UiState& state) const override;
};

}  // namespace Platform
