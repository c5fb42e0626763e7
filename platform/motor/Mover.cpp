/*
 * Asks each enabled mover's controller for a goal pose once a step and moves the body there, so
 * that points riding on it can be carried from the previous pose to the current one.
 */
#include "platform/motor/Mover.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Roster.h"
#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<Mover> kRegistration;

Vector3 Mover::Carry(const Vector3& point) const {
    return pose().current().position + Turn(point - pose().previous().position);
}

Vector3 Mover::Turn(const Vector3& direction) const {
    const Quaternion& before = pose().previous().rotation;
    const Quaternion& now = pose().current().rotation;
    // The inverse takes the direction into the mover's frame as it was, and the current rotation
    // brings it back out; a mover that has not turned returns it untouched, free of rounding.
    return before == now ? direction : now * (Inverse(before) * direction);
}

void Mover::StepAll() {
    RunState<Roster<Mover>>::Get().ForEach([](Mover& mover) { RunGuarded(&mover, [&] { mover.Step(); }); });
}

void Mover::OnEnable() {
    Body::OnEnable();
    RunState<Roster<Mover>>::Get().Add(*this);
}

void Mover::OnDisable() {
    RunState<Roster<Mover>>::Get().Remove(*this);
    Body::OnDisable();
}

void Mover::Step() {
    if (_controller) {
        Pose goal{position(), rotation()};
        _controller->StepMover(goal.position, goal.rotation, Clock::kPhysicsStep);
        pose().MoveTo(*transform(), {goal.position, Normalized(goal.rotation)});
    }
}

}  // namespace Platform
