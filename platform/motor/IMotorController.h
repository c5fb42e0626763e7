#pragma once

#include "platform/math/Rotation.h"

namespace Platform {

class Collider;

/// What the motor makes of a surface it has hit.
struct HitStability {
    bool isStable = false;  ///< It can be stood on.
    Vector3 surfaceNormal;  ///< On an edge, that of the face beside it.
};

/// Decides where a `Motor` goes. Each physics step calls `BeforeStep`, `AfterGrounding`, `StepRotation`, `StepVelocity`
/// and `AfterStep`, in that order; the other operations are called as colliders are met.
class IMotorController {
public:
    virtual void StepRotation(Quaternion& rotation, float deltaTime) = 0;

    /// The velocity is the character's own: a platform that carries it adds to that.
    virtual void StepVelocity(Vector3& velocity, float deltaTime) = 0;

    virtual void BeforeStep(float /*deltaTime*/) {}
    virtual void AfterGrounding(float /*deltaTime*/) {}
    virtual void AfterStep(float /*deltaTime*/) {}

    /// False lets the capsule pass through.
    virtual bool AcceptsCollider(const Collider&) { return true; }

    virtual void GroundHit(Collider&, const Vector3& /*normal*/, const Vector3& /*point*/, HitStability&) {}
    virtual void MovementHit(Collider&, const Vector3& /*normal*/, const Vector3& /*point*/, HitStability&) {}

    /// May overrule the motor's judgement of a hit.
    virtual void ReviewHitStability(Collider&, const Vector3& /*normal*/, const Vector3& /*point*/,
                                    const Vector3& /*position*/, const Quaternion& /*rotation*/, HitStability&) {}

    virtual void OverlapDetected(Collider&) {}

protected:
    virtual ~IMotorController() = default;
};

}  // namespace Platform
