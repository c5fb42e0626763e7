/*
 * Ties the three tick methods to the hub's events for as long as the component is enabled.
 */
#include "wendle/Runtime/Components/TickComponent.h"

#include "wendle/Runtime/Components/AppEventHub.h"

namespace Wendle {

void TickComponent::OnEnable() {
    if (const auto hub = AppEventHub::instance()) {
        hub->eventUpdate.Add(this, &TickComponent::Tick);
        hub->eventLateUpdate.Add(this, &TickComponent::LateTick);
        hub->eventFixedUpdate.Add(this, &TickComponent::FixedTick);
    }
}

void TickComponent::OnDisable() {
    // The hub is absent once the application is quitting, and then there is nothing to unsubscribe
    // from.
    if (const auto hub = AppEventHub::instance()) {
        hub->eventUpdate.Remove(this, &TickComponent::Tick);
        hub->eventLateUpdate.Remove(this, &TickComponent::LateTick);
        hub->eventFixedUpdate.Remove(this, &TickComponent::FixedTick);
    }
}

}  // namespace Wendle
