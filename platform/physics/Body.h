#pragma once

#include <optional>
#include <vector>

#include "platform/physics/ForceMode.h"
#include "platform/physics/SteppedPose.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Makes an object fall, tumble and bounce off things with the solid colliders on and below it; without any it flies
/// freely. A kinematic body does none of that and follows its transform. Moving the transform teleports a body.
class Body : public Component {
public:
    /// What moves the body.
    enum class Driver { Physics, Motor, Mover };

    static inline const Vector3 kGravity{0.f, -20.f, 0.f};

    static void Describe(Fields<Body>& fields);

    float mass() const { return _mass; }

    bool isKinematic() const { return _isKinematic; }

    /// A body that becomes kinematic stops.
    void SetIsKinematic(bool isKinematic);

    /// The pose after the last physics step.
    Vector3 position();
    Quaternion rotation();

    /// Turns the body without breaking its flight.
    void MoveRotation(const Quaternion& rotation);

    const Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);

    /// Of a point in the world that is fixed to the body.
    Vector3 VelocityAt(const Vector3& point) const;

    /// In the object's frame, unscaled. Unless it is set, the middle of the colliders.
    void SetCenterOfMass(const Vector3& center);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    /// Pushes the nearest part of the body away from `center`, in full there and not at all from `radius` on; a radius
    /// of 0 has no limit. The push seems to come from `upwardsModifier` lower down.
    void AddExplosionForce(float force, const Vector3& center, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);

    // For a motor or a mover.

    Driver driver() const { return _driver; }
    void SetDriver(Driver driver) { _driver = driver; }
    SteppedPose& pose() { return _pose; }
    const SteppedPose& pose() const { return _pose; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;
    friend class PhysicsWorld;

    bool isSimulated() const { return _driver == Driver::Physics && !_isKinematic; }
    bool isStepped() const { return _driver != Driver::Physics || !_isKinematic; }
    Vector3 LocalCenterOfMass();

    float _mass = 1.f;
    float _drag = 0.f;           ///< The share of its speed that it loses in a second, from 0 to 1.
    float _angularDrag = 0.05f;  ///< Likewise.
    float _bounciness = 0.2f;    ///< From 0 to 1.
    bool _useGravity = true;
    bool _isKinematic = false;

    Driver _driver = Driver::Physics;
    SteppedPose _pose;
    Vector3 _velocity;
    Vector3 _angularVelocity;  ///< Radians a second, about the world's axes.
    Vector3 _angularImpulse;   ///< Waits for the next step, which knows the inertia.
    std::optional<Vector3> _centerOfMass;
    std::vector<Collider*> _colliders;  ///< The enabled ones.
};

}  // namespace Platform
