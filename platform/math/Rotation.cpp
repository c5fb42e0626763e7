/*
 * Rotations are built from angles, axes or directions, and measured and blended here. Most of it
 * rests on AngleAxis, and the functions that take directions fall back on no rotation or a
 * substitute axis when normalising yields zero.
 */
#include "platform/math/Rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace Platform {

Quaternion FromEuler(const Vector3& angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const Vector3 forward = rotation * kForward;
    const Vector3 right = rotation * kRight;
    const float level = std::hypot(forward.x, forward.z);
    // Looking down makes forward.y negative and so gives a positive x angle.
    Vector3 radians{std::atan2(-forward.y, level), 0.f, 0.f};
    if (level > 1e-4f) {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-right.z, right.x);
    }
    // Rounding must not turn an angle of 0 into one just short of 360.
    const auto degrees = [](float angle) {
        // Repeat would otherwise wrap a tiny negative angle to nearly 360.
        return std::abs(angle) < 1e-6f ? 0.f : Repeat(angle * kDegreesPerRadian, 360.f);
    };
    return {degrees(radians.x), degrees(radians.y), degrees(radians.z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3{} ? Quaternion{} : glm::angleAxis(degrees * kRadiansPerDegree, direction);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) {
        return {};
    }
    const Vector3 x = Normalized(Cross(up, z));
    // When up runs along forward the cross product vanishes and leaves no x axis, so the shortest
    // turn is used instead.
    return x == Vector3{} ? FromToRotation(kForward, z) : Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    return AngleAxis(Angle(from, to), TurnAxis(from, to));
}

Vector3 TurnAxis(const Vector3& from, const Vector3& to) {
    const Vector3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // The cross product is zero for opposite directions as well as equal ones, yet a half turn
    // still needs an axis at right angles to from.
    return axis == Vector3{} ? Cross(Normalized(from), Perpendicular(from)) : axis;
}

Quaternion Normalized(const Quaternion& rotation) {
    const float length = glm::length(rotation);
    return std::isfinite(length) && length > 1e-6f ? rotation / length : Quaternion{};
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, at most 180.
    return 2.f * std::atan2(Length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kDegreesPerRadian;
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& current, const Quaternion& target, float maxDegrees) {
    const float angle = Angle(current, target);
    // With 90 degrees to go and 30 allowed, t is a third. Returning target first also avoids
    // dividing by a zero angle.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

}  // namespace Platform
