#pragma once

#include "platform/physics/Body.h"

namespace Platform {

/// Tells a `Mover` where to go.
class IMoverController {
public:
    /// The goal, in the world, is where the mover is until it is changed.
    virtual void StepMover(Vector3& goalPosition, Quaternion& goalRotation, float deltaTime) = 0;

protected:
    virtual ~IMoverController() = default;
};

/// A body that nothing can stop: a lift, a slider, a turntable. The colliders on and below it carry the characters
/// that stand on them and push those in their way.
class Mover final : public Body {
public:
    Mover() { SetDriver(Driver::Mover); }

    void SetController(Ref<IMoverController> controller) { _controller = controller; }

    /// Where a point that is fixed to the mover has gone in this step.
    Vector3 Carry(const Vector3& point) const;
    Vector3 Turn(const Vector3& direction) const;

    /// For the engine.
    static void StepAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step();

    Ref<IMoverController> _controller;
};

}  // namespace Platform
