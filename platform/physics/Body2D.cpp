/*
 * Moves an object in the x-y plane by its velocity at each physics step, with forces feeding that
 * velocity as they arrive.
 */
#include "platform/physics/Body2D.h"

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<Body2D> kRegistration;

void Body2D::Describe(Fields<Body2D>& fields) {
    fields.Add("_mass", &Body2D::_mass);
    fields.Add("_velocity", &Body2D::_velocity);
}

Vector2 Body2D::position() const {
    return Vector2{transform()->position()};
}

void Body2D::AddForce(const Vector2& force, ForceMode mode) {
    // A Force of 10 on a mass of 2 adds 5 times the step's length.
    _velocity += force * (mode == ForceMode::Force ? Clock::kPhysicsStep : 1.f) / _mass;
}

void Body2D::OnPhysicsStep() {
    transform()->SetPosition(transform()->position() + Vector3{_velocity * Clock::kPhysicsStep, 0.f});
}

}  // namespace Platform
