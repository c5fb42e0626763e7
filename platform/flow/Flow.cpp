/*
 * Both calls lock the weak state first, so a handle without a living flow reports false and
 * cancels nothing.
 */
#include "platform/flow/Flow.h"

namespace Platform {

bool FlowHandle::isRunning() const {
    const auto state = _state.lock();
    return state && state->isRunning();
}

void FlowHandle::Cancel() const {
    if (const auto state = _state.lock()) {
        state->Cancel();
    }
}

}  // namespace Platform
