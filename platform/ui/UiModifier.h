#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Platform {

/// What a UI object inherits from those above it.
struct UiState {
    Color tint;
    Rect clip;  ///< In pixels.
    bool isInteractable = true;
    bool takesTouches = true;
};

/// A component that, while enabled, changes the state of its object and all below it.
class UiModifier : public Component {
public:
    virtual void Modify(UiState& state) const = 0;
};

}  // namespace Platform
