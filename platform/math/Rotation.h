#pragma once

// Rotations. Angles are in degrees, and Euler angles apply z, then x, then y.
// A rotation made without values is none; `rotation * vector` turns a vector, and `a * b` is b followed by a.

#include <glm/ext/quaternion_float.hpp>

#include "platform/math/Vector.h"

namespace Platform {

using Quaternion = glm::quat;

Quaternion FromEuler(const Vector3& angles);

/// Each angle is in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

/// No rotation when `axis` is zero.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// The rotation whose z points along `forward` and whose y is as near `up` as can be; none when `forward` is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

/// The shortest rotation that takes one direction to another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// The axis of that rotation. Opposite level directions turn about the vertical, as someone standing would.
Vector3 TurnAxis(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& rotation) {
    return {rotation.w, -rotation.x, -rotation.y, -rotation.z};
}

/// At length 1; no rotation for one that is zero or not finite.
Quaternion Normalized(const Quaternion& rotation);

/// The turn between two rotations, from 0 to 180.
float Angle(const Quaternion& a, const Quaternion& b);

/// The short way round at an even pace; `t` is clamped to 0..1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees);

}  // namespace Platform
