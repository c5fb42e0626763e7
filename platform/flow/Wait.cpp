/*
 * Fixes the mark a wait must reach when it is built, and compares the clock with it whenever
 * `IsOver` is asked.
 */
#include "platform/flow/Wait.h"

#include "platform/core/Clock.h"

namespace Platform {
namespace {

/// Keeps rounding from adding a frame to a wait that ends exactly on one.
constexpr double kSlack = 1e-6;

}  // namespace

Seconds::Seconds(double seconds) : _end(Clock::time() + seconds - kSlack) {}

// Negated so that a NaN duration ends at once instead of never.
bool Seconds::IsOver() {
    return !(Clock::time() < _end);
}

UnscaledSeconds::UnscaledSeconds(double seconds) : _end(Clock::unscaledTime() + seconds - kSlack) {}

bool UnscaledSeconds::IsOver() {
    return !(Clock::unscaledTime() < _end);
}

NextFrame::NextFrame(FlowPhase phase) : Wait(phase), _frame(Clock::frame()) {}

bool NextFrame::IsOver() {
    return Clock::frame() > _frame;
}

// Begun inside a step, the wait needs a later time than that step's own; begun outside, -1 lets
// the very next step end it.
NextPhysicsStep::NextPhysicsStep()
    : Wait(FlowPhase::PhysicsStep), _time(Clock::isInPhysicsStep() ? Clock::time() : -1.) {}

bool NextPhysicsStep::IsOver() {
    return Clock::isInPhysicsStep() && Clock::time() > _time;
}

// Polls instead of awaiting, so the two flows are not linked. A flow that has already ended costs
// no frame.
Flow<> UntilEnded(FlowHandle flow) {
    while (flow.isRunning()) {
        co_await NextFrame();
    }
}

}  // namespace Platform
