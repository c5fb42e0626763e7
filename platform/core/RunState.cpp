#include "platform/core/RunState.h"

#include <vector>

namespace Platform {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void AddRunStateReset(void (*reset)()) {
    Resets().push_back(reset);
}

void ResetRunStates() {
    // A destructor may use a state that has gone already. That makes it again, and it goes next.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

}  // namespace Platform
