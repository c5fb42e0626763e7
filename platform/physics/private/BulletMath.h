/*
 * Converts vectors, rotations and poses between the platform's types and Bullet's, component by
 * component, with no change of axes or scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/Rotation.h"

namespace Platform {

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    // The real part goes first here, but last in Bullet's constructor above; mixing the orders
    // would give a wrong rotation without an error.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Platform
