/*
 * Steps write whole poses and frames write blends of the last two, both through `Show`, which
 * records what was written and what the transform gives back. A transform that no longer matches
 * that record was moved by someone else, and its pose is then adopted with no motion behind it.
 */
#include "platform/physics/SteppedPose.h"

#include "platform/scene/Transform.h"

namespace Platform {
namespace {

Pose PoseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

}  // namespace

void SteppedPose::Follow(const Transform& transform) {
    // Compared with `_shown` instead, rounding under a parent would pass for a teleport and wipe
    // out the last step's motion.
    if (PoseOf(transform) != _readBack) {
        Reset(transform);
    }
}

void SteppedPose::Reset(const Transform& transform) {
    _previous = _current = _shown = _readBack = PoseOf(transform);
}

void SteppedPose::BeginStep(Transform& transform) {
    Follow(transform);
    _previous = _current;
    // The last frame may have left a blended pose in the transform, and the step must start from
    // the true one.
    if (_shown != _current) {
        Show(transform, _current);
    }
}

void SteppedPose::MoveTo(Transform& transform, const Pose& pose) {
    _current = pose;
    // An outside change is overwritten here, not adopted; the write is skipped when the transform
    // already holds the pose.
    if (_shown != pose || PoseOf(transform) != _readBack) {
        Show(transform, pose);
    }
}

void SteppedPose::JumpTo(Transform& transform, const Pose& pose) {
    // With both poses equal, `Interpolate` has nothing to blend and the jump is not smeared over
    // frames.
    _previous = pose;
    MoveTo(transform, pose);
}

void SteppedPose::Interpolate(Transform& transform, float fraction) {
    Follow(transform);
    if (_previous != _current) {
        const bool turns = _previous.rotation != _current.rotation;
        Show(transform, {Lerp(_previous.position, _current.position, fraction),
                         turns ? Slerp(_previous.rotation, _current.rotation, fraction) : _current.rotation});
    }
}

void SteppedPose::Show(Transform& transform, const Pose& pose) {
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    _shown = pose;
    _readBack = PoseOf(transform);
}

}  // namespace Platform
