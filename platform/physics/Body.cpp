/*
 * Holds a body's mass, velocities and pose, and turns outside pushes into changes of them. A force
 * alters the velocity at once, whereas torques pile up until a step that can apply them. Reading
 * position() or rotation() first lets the pose follow the transform. The physics world is told
 * when the body comes, goes, changes its center of mass or, if physics drives it, switches between
 * kinematic and free.
 */
#include "platform/physics/Body.h"

#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {
namespace {

const Registration<Body> kRegistration;

// A Force acts for one step and is scaled by its length; any other mode is already a whole
// impulse. Mass comes in later, in AddForce.
Vector3 ImpulseOf(const Vector3& force, ForceMode mode) {
    return mode == ForceMode::Force ? force * Clock::kPhysicsStep : force;
}

}  // namespace

void Body::Describe(Fields<Body>& fields) {
    fields.Add("_mass", &Body::_mass);
    fields.Add("_drag", &Body::_drag);
    fields.Add("_angularDrag", &Body::_angularDrag);
    fields.Add("_bounciness", &Body::_bounciness);
    fields.Add("_useGravity", &Body::_useGravity);
    fields.Add("_isKinematic", &Body::_isKinematic);
    fields.Show("_velocity", &Body::_velocity);
}

void Body::SetIsKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) {
        return;
    }
    _isKinematic = isKinematic;
    // Cleared both ways, so that a freed body also starts from rest, with no torque left waiting.
    _velocity = _angularVelocity = _angularImpulse = {};
    if (_driver == Driver::Physics) {
        _pose.Reset(*transform());
        PhysicsWorld::Get().NoteChanged(*this);
        if (!isKinematic && isActiveAndEnabled()) {
            PhysicsWorld::Get().NoteFreed(*this);
        }
    }
}

Vector3 Body::position() {
    _pose.Follow(*transform());
    return _pose.current().position;
}

Quaternion Body::rotation() {
    _pose.Follow(*transform());
    return _pose.current().rotation;
}

void Body::MoveRotation(const Quaternion& rotation) {
    _pose.MoveTo(*transform(), {position(), Normalized(rotation)});
}

void Body::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
}

Vector3 Body::VelocityAt(const Vector3& point) const {
    const Pose& now = _pose.current();
    if (_driver != Driver::Mover) {
        return _velocity + Cross(_angularVelocity, point - now.position);
    }
    const Pose& before = _pose.previous();
    // The current pose takes the point into the body's frame and the previous one brings it out
    // again, where it was a step ago. If a mover slid 0.1 along x without turning, wasAt lies 0.1
    // behind the point, and the speed is 0.1 over the step's length.
    const Vector3 wasAt = before.position + before.rotation * (Inverse(now.rotation) * (point - now.position));
    return (point - wasAt) / Clock::kPhysicsStep;
}

void Body::SetCenterOfMass(const Vector3& center) {
    _centerOfMass = center;
    PhysicsWorld::Get().NoteChanged(*this);
}

void Body::AddForce(const Vector3& force, ForceMode mode) {
    if (isSimulated()) {
        _velocity += ImpulseOf(force, mode) / _mass;
    }
}

void Body::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isSimulated()) {
        _angularImpulse += ImpulseOf(torque, mode);
    }
}

void Body::AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 middle = position() + rotation() * LocalCenterOfMass();
    Vector3 nearest = middle;
    for (const Collider* collider : _colliders) {
        const Separation apart = collider->shape().SeparationFrom({center, center, 0.f});
        // A collider that holds the center has no distance above zero and is passed over; if no
        // other is nearer, the push acts on the center of mass.
        if (apart.distance > 0.f && apart.distance < Distance(nearest, center)) {
            nearest = apart.point;
        }
    }
    // With a radius of 4 and the nearest point 1 away, the share is 0.75.
    const float share = radius > 0.f ? Clamp01(1.f - Distance(nearest, center) / radius) : 1.f;
    const Vector3 away = Normalized(nearest - center + kUp * upwardsModifier);
    const Vector3 push = (away == Vector3{} ? kUp : away) * (force * share);
    AddForce(push, mode);
    // The lever runs from the center of mass to the point pushed, so a push at the center of mass
    // itself adds no spin.
    AddTorque(Cross(nearest - middle, push), mode);
}

// A body that is added to a live object takes over the colliders that were there before it.
void Body::OnWake() {
    if (_mass <= 0.f) {
        _mass = 1.f;  // Forces are divided by it.
        throw std::invalid_argument("_mass must be above 0");
    }
    for (const Ref<Collider>& collider : GetComponentsInChildren<Collider>()) {
        if (collider->isActiveAndEnabled()) {
            // Switching a collider off and on runs its OnEnable, which looks up its body again.
            collider->SetEnabled(false);
            collider->SetEnabled(true);
        }
    }
}

void Body::OnEnable() {
    _pose.Reset(*transform());
    PhysicsWorld::Get().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Vector3 Body::LocalCenterOfMass() {
    if (_centerOfMass || _colliders.empty()) {
        return _centerOfMass.value_or(Vector3{});
    }
    Vector3 sum;
    for (const Collider* collider : _colliders) {
        sum += collider->bounds().center();
    }
    // Each collider counts the same, whatever its size. Taking off the position and undoing just
    // the rotation keeps the result unscaled.
    return transform()->InverseTransformDirection(sum / static_cast<float>(_colliders.size()) -
                                                  transform()->position());
}

}  // namespace Platform
