/*
 * Projects, measures and turns vectors, borrowing AngleAxis from the rotations for the turning.
 */
#include "platform/math/Vector.h"

#include <limits>

#include "platform/math/Rotation.h"

namespace Platform {

Vector3 Project(const Vector3& vector, const Vector3& direction) {
    const float squared = SquaredLength(direction);
    // A direction this short would make the division blow up, so the projection is zero.
    return squared < std::numeric_limits<float>::min() ? Vector3{} : direction * (Dot(vector, direction) / squared);
}

Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    return vector - Project(vector, normal);
}

float Angle(const Vector3& a, const Vector3& b) {
    if (Length(a) * Length(b) < 1e-15f) {
        return 0.f;
    }
    // Unlike the arc cosine, this stays exact for nearly parallel vectors.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kDegreesPerRadian;
}

Vector3 Perpendicular(const Vector3& vector) {
    // A vertical or zero vector has no level perpendicular by this cross product, so kRight stands
    // in.
    const Vector3 level = Normalized(Cross(kUp, Normalized(vector)));
    return level == Vector3{} ? kRight : level;
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians) {
    const float angle = Angle(current, target);
    // Angle is in degrees but the limit in radians, hence the conversion; the smaller one wins, so
    // the turn never passes target.
    return AngleAxis(std::fmin(angle, maxRadians * kDegreesPerRadian), TurnAxis(current, target)) * current;
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
    const Vector3 direction = Normalized(from);
    if (direction == Vector3{} || Normalized(to) == Vector3{}) {
        return Lerp(from, to, t);
    }
    // Direction and length blend separately: halfway from length 2 to length 4 the result has
    // length 3.
    return AngleAxis(Angle(from, to) * Clamp01(t), TurnAxis(from, to)) * direction * Lerp(Length(from), Length(to), t);
}

}  // namespace Platform
