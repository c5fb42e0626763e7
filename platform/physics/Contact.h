#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Platform {

class Collider;

/// Two solid colliders have begun to touch, as one of them hears it.
struct Contact {
    Ref<Collider> other;
    Vector3 point;
    Vector3 normal;   ///< Away from the other collider.
    Vector3 impulse;  ///< What the touch did to this side: mass times the change of velocity.
};

}  // namespace Platform
