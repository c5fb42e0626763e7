#pragma once

// Vectors in a left-handed world: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
// A vector made without values is zero.

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>

#include "platform/math/Scalar.h"

namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

inline const Vector3 kRight{1.f, 0.f, 0.f};
inline const Vector3 kUp{0.f, 1.f, 0.f};
inline const Vector3 kForward{0.f, 0.f, 1.f};

inline float Dot(const Vector2& a, const Vector2& b) {
    return a.x * b.x + a.y * b.y;
}

inline float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <class Vector>
float SquaredLength(const Vector& vector) {
    return Dot(vector, vector);
}

template <class Vector>
float Length(const Vector& vector) {
    return std::sqrt(SquaredLength(vector));
}

template <class Vector>
float Distance(const Vector& a, const Vector& b) {
    return Length(a - b);
}

/// The same direction at length 1; zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

template <class Vector>
Vector ClampLength(const Vector& vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

/// The part of `vector` along `direction`; zero when `direction` is.
Vector3 Project(const Vector3& vector, const Vector3& direction);
Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal);

/// From 0 to 180; 0 when either vector is zero.
float Angle(const Vector3& a, const Vector3& b);

/// Some direction of length 1 at a right angle to `vector`: level, where there is a choice.
Vector3 Perpendicular(const Vector3& vector);

/// Turns `current` towards `target` by at most `maxRadians`, keeping its length.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadians);

/// Blends the directions along an arc and the lengths along a line; `t` is clamped to 0..1.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);

}  // namespace Platform
