#pragma once

#include "platform/core/Random.h"
#include "platform/math/Vector.h"

namespace Wendle::ExtensionsVector2 {

inline Platform::Vector2 MultipliedBy(const Platform::Vector2& a, const Platform::Vector2& b) {
    return a * b;
}

/// Counter-clockwise.
inline Platform::Vector2 RotateRadians(const Platform::Vector2& v, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

inline Platform::Vector2 Rotate(const Platform::Vector2& v, float degrees) {
    return RotateRadians(v, degrees * Platform::kRadiansPerDegree);
}

/// As a compass reads: 0 along +y, 90 along +x, in [0, 360).
inline float ToAngle(const Platform::Vector2& v) {
    return Platform::Repeat(std::atan2(v.x, v.y) * Platform::kDegreesPerRadian, 360.f);
}

/// From x to y, both included.
inline float RandomWithin(const Platform::Vector2& range) {
    return Platform::Random::Range(range.x, range.y);
}

}  // namespace Wendle::ExtensionsVector2

namespace Wendle::ExtensionsVector2Int {

/// From x up to but not including y.
inline int RandomWithin(const Platform::Vector2Int& range) {
    return Platform::Random::Range(range.x, range.y);
}

}  // namespace Wendle::ExtensionsVector2Int

namespace Wendle::ExtensionsVector3 {

inline Platform::Vector3 MultipliedBy(const Platform::Vector3& a, const Platform::Vector3& b) {
    return a * b;
}

/// Halves go to the even neighbour.
inline Platform::Vector3Int RoundToInt(const Platform::Vector3& v) {
    return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
}

inline Platform::Vector3Int FloorToInt(const Platform::Vector3& v) {
    return {std::floor(v.x), std::floor(v.y), std::floor(v.z)};
}

inline Platform::Vector3Int CeilToInt(const Platform::Vector3& v) {
    return -FloorToInt(-v);
}

}  // namespace Wendle::ExtensionsVector3
