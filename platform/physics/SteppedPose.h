#pragma once

#include "platform/math/Rotation.h"

namespace Platform {

class Transform;

struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
};

/// The pose of something that moves in physics steps but is drawn in frames. Its transform holds the stepped pose
/// during the steps, and one between the last two steps after them. Whoever else moves the transform teleports it.
class SteppedPose {
public:
    const Pose& previous() const { return _previous; }
    const Pose& current() const { return _current; }

    /// Takes over the transform's pose if something else has changed it.
    void Follow(const Transform& transform);

    /// Takes over the transform's pose in any case.
    void Reset(const Transform& transform);

    void BeginStep(Transform& transform);
    void MoveTo(Transform& transform, const Pose& pose);
    void JumpTo(Transform& transform, const Pose& pose);
    void Interpolate(Transform& transform, float fraction);

private:
    void Show(Transform& transform, const Pose& pose);

    Pose _previous;
    Pose _current;
    Pose _shown;
    Pose _readBack;  ///< `_shown` as the transform gives it back, which under a parent differs by rounding.
};

}  // namespace Platform
