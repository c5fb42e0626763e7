/*
 * Builds and applies transforms as glm matrices, which are stored by column.
 */
#pragma once

#include <glm/ext/matrix_float4x4.hpp>

#include "platform/math/Rotation.h"

namespace Platform {

using Matrix = glm::mat4;

/// Scales, then rotates, then moves.
inline Matrix Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The first three columns are where the scaled axes end up.
    return {Vector4{rotation * Vector3{scale.x, 0.f, 0.f}, 0.f}, Vector4{rotation * Vector3{0.f, scale.y, 0.f}, 0.f},
            Vector4{rotation * Vector3{0.f, 0.f, scale.z}, 0.f}, Vector4{position, 1.f}};
}

inline Vector3 MultiplyPoint(const Matrix& matrix, const Vector3& point) {
    // The 1 lets the position column take effect.
    return Vector3{matrix * Vector4{point, 1.f}};
}

}  // namespace Platform
