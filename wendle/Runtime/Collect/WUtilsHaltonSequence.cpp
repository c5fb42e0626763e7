#include "wendle/Runtime/Collect/WUtilsHaltonSequence.h"

#include "platform/core/RunState.h"

namespace Wendle {

using namespace Platform;

namespace {

struct State {
    Vector3 currentPosition;
    int64_t _base2 = 0;
    int64_t _base3 = 0;  ///< Two bits to a digit.
    int64_t _base5 = 0;  ///< Three bits to a digit.
};

State& state() {
    return RunState<State>::Get();
}

/// Carries through a counter that has just gone up by one, and returns how far that moves its mirror image about the
/// point: each digit that wraps to 0 takes its weight away, and the digit that takes the carry adds one.
float Carry(int64_t& counter, int base, int bitsPerDigit) {
    const int64_t mask = (1 << bitsPerDigit) - 1;
    float weight = 1.f / static_cast<float>(base);
    float change = 0.f;
    for (int shift = 0; ((counter >> shift) & mask) == (base & mask); shift += bitsPerDigit) {
        counter += (mask + 1 - base) << shift;
        change -= static_cast<float>(base - 1) * weight;
        weight /= static_cast<float>(base);
    }
    return change + weight;
}

}  // namespace

Vector3 WUtilsHaltonSequence::currentPosition() {
    return state().currentPosition;
}

int64_t WUtilsHaltonSequence::Increment(bool useX, bool useY, bool useZ) {
    auto& [position, base2, base3, base5] = state();
    ++base2;
    ++base3;
    ++base5;
    position.x += useX ? Carry(base2, 2, 1) : 0.f;
    position.y += useY ? Carry(base3, 3, 2) : 0.f;
    position.z += useZ ? Carry(base5, 5, 3) : 0.f;
    return base2;
}

void WUtilsHaltonSequence::Reset() {
    state() = {};
}

}  // namespace Wendle
