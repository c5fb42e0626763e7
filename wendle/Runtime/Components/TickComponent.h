#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {

/// A component that `AppEventHub` ticks while it is enabled. An override of `OnEnable` or `OnDisable` calls the base.
class TickComponent : public CachingComponent {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
};

}  // namespace Wendle
