#pragma once

// Moves a character: a capsule that walks, slides along walls, climbs low steps and rides platforms, with any way up.
//
//     Motor: {}
//     Body: {}
//     CapsuleCollider: {_radius: 0.4, _height: 1.8, _center: [0, 0.9, 0]}
//
// Its controller supplies the rotation and the velocity, gravity included. The object gets a contact notice, once per
// touch, for the ground it stands on and the walls it meets. While the motor is disabled, so is its capsule.

#include <optional>

#include "platform/core/Event.h"
#include "platform/motor/CapsuleWalker.h"
#include "platform/scene/Component.h"

namespace Platform {

class Body;
class CapsuleCollider;
class Mover;

class Motor final : public Component {
public:
    static void Describe(Fields<Motor>& fields);

    /// Without one the motor stands still.
    void SetController(Ref<IMotorController> controller) { _controller = controller; }

    const Vector3& up() const { return _walker.up(); }
    Vector3 forward() const { return _walker.rotation() * kForward; }

    /// The position that is being worked out during a step, and the last step's result outside one.
    const Vector3& transientPosition() const { return _walker.position; }

    /// For the controller, during a step.
    void SetTransientPosition(const Vector3& position) { _walker.position = position; }

    /// The character's own velocity, without that of a platform under it.
    const Vector3& baseVelocity() const { return _walker.velocity; }

    const Grounding& grounding() const { return _grounding; }
    const Grounding& lastGrounding() const { return _lastGrounding; }

    float capsuleRadius() const;
    float capsuleHeight() const;
    float capsuleCenterHeight() const;
    void SetCapsule(float radius, float height, float centerHeight);

    /// `direction` turned onto a surface without changing its heading, at length 1.
    Vector3 TangentToSurface(const Vector3& direction, const Vector3& normal) const;

    /// Keeps the character from being held to the ground for that long, as a jump needs.
    void ForceUnground(float seconds) { _ungroundTime = seconds; }

    /// The motor goes there in its next step, around whatever is in the way.
    void MoveTo(const Vector3& position) { _moveOrder = position; }

    /// Teleports the character, which arrives at rest and touching nothing.
    void Place(const Vector3& position, const Quaternion& rotation);

    /// Raised after each teleport, by `Place` or by whoever else moved the transform.
    Event<> eventPlaced;

    void SetSolvesCollisions(bool solves) { _solvesCollisions = solves; }
    void SetProbesGround(bool probes) { _probesGround = probes; }

    /// For the engine, after the movers have moved.
    static void StepAll();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    CapsuleCollider& capsule() const;
    const Mover* carrier() const;
    void BeginWalk();
    void Ride();
    void Step();
    void FindGround();
    void Move(const Vector3& motion);
    void ShareMomentum(bool wasOnFloor);
    void Publish();

    float _steepestSlope = 50.f;  ///< Degrees. A steeper surface is a wall.

    Ref<IMotorController> _controller;
    Ref<Body> _body;
    CapsuleWalker _walker;
    Grounding _grounding;
    Grounding _lastGrounding;
    Grounding _probedGrounding;  ///< `_grounding` before the step's move.
    Vector3 _carrierVelocity;
    std::optional<Vector3> _moveOrder;
    float _ungroundTime = 0.f;
    bool _solvesCollisions = true;
    bool _probesGround = true;
    mutable Ref<CapsuleCollider> _capsule;
};

}  // namespace Platform
