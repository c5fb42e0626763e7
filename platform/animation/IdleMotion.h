#pragma once

#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Keeps a piece of scenery alive: it spins, bobs and rocks about the pose it started in. It is not for anything that
/// characters touch, since it moves the transform behind the physics' back.
class IdleMotion : public Component {
public:
    static void Describe(Fields<IdleMotion>& fields);

private:
    void OnStart() override;
    void OnFrame() override;

    Vector3 _spin;        ///< Degrees a second about each of its axes.
    Vector3 _bob;         ///< The furthest it moves to either side.
    Vector3 _rock;        ///< The furthest it turns to either side, in degrees.
    float _period = 3.f;  ///< Seconds for one bob and one rock.
    Vector3 _restPosition;
    Quaternion _restRotation;
    float _phase = 0.f;  ///< Radians; taken from its place, so that neighbours are out of step.
};

}  // namespace Platform
