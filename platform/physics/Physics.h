#pragma once

// Questions for the world's colliders.
//
//     if (const auto hit = Physics::Raycast(position, -kUp, 15.f, FactoryConfig::layerMaskDefault())) { ... }
//
// They see every enabled collider where its transform is now, and allocate nothing.

#include <optional>
#include <span>

#include "platform/core/Ref.h"
#include "platform/physics/ConvexShape.h"
#include "platform/scene/Layers.h"

namespace Platform {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;  ///< Along the ray.
};

/// Whether a query sees triggers.
enum class Triggers { Ignore, Include };

class Physics {
public:
    /// The first collider along a ray, leaving out any that the ray starts in. `direction` may have any length.
    static std::optional<RayHit> Raycast(const Vector3& origin, const Vector3& direction, float distance,
                                         LayerMask layers = LayerMask::Everything(),
                                         Triggers triggers = Triggers::Ignore);

    /// The first solid collider that a moving capsule or sphere runs into. One that it overlaps at the start stops it
    /// at once, unless it is on its way out.
    static std::optional<RayHit> Sweep(const Capsule& capsule, const Vector3& direction, float distance,
                                       LayerMask layers = LayerMask::Everything());

    /// The list holds until the next query.
    static std::span<Collider* const> OverlapSphere(const Vector3& center, float radius,
                                                    LayerMask layers = LayerMask::Everything(),
                                                    Triggers triggers = Triggers::Include);

    /// From now on, colliders of these two layers pass through each other. The two may be the same.
    static void IgnoreLayerCollision(int layer, int otherLayer);
};

}  // namespace Platform
