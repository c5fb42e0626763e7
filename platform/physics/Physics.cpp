/*
 * Answers rays, sweeps and sphere overlaps in two stages: the world's trees gather the colliders
 * whose bounds touch the query's region, then each one's exact shape decides. The candidates come
 * in one list that PhysicsWorld owns and reuses, so a span over it lasts only until the next
 * query.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {
namespace {

// Candidates come in no order of distance, so each is tested and the nearest kept. Over a distance
// of 10, fractions 0.5 and 0.3 become 5 and 3, and the second wins; on a tie the earlier candidate
// stays.
template <class Cast>
std::optional<RayHit> FirstHit(const std::vector<Collider*>& colliders, float distance, Cast cast) {
    std::optional<RayHit> first;
    for (Collider* collider : colliders) {
        const std::optional<Impact> impact = cast(collider->shape());
        if (impact && (!first || impact->fraction * distance < first->distance)) {
            first = RayHit{collider, impact->point, impact->normal, impact->fraction * distance};
        }
    }
    return first;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float distance,
                                       LayerMask layers, Triggers triggers) {
    // Scaled from unit length, so that an impact's fraction times `distance` is a true length
    // along the ray.
    const Vector3 motion = Normalized(direction) * distance;
    const Bounds region = Capsule{origin, origin + motion}.bounds();
    return FirstHit(PhysicsWorld::Get().CollidersIn(region, layers, triggers), distance,
                    [&](const ConvexShape& shape) { return shape.Raycast(origin, motion); });
}

std::optional<RayHit> Physics::Sweep(const Capsule& capsule, const Vector3& direction, float distance,
                                     LayerMask layers) {
    const Vector3 motion = Normalized(direction) * distance;
    return FirstHit(PhysicsWorld::Get().CollidersIn(capsule.SweptBounds(motion), layers, Triggers::Ignore), distance,
                    [&](const ConvexShape& shape) { return shape.Sweep(capsule, motion); });
}

std::span<Collider* const> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layers,
                                                  Triggers triggers) {
    const Capsule sphere{center, center, radius};
    std::vector<Collider*>& found = PhysicsWorld::Get().CollidersIn(sphere.bounds(), layers, triggers);
    // Bounds can overlap while the surfaces are apart. Shapes that just touch, at distance 0, stay
    // in.
    std::erase_if(found, [&](const Collider* each) { return each->shape().SeparationFrom(sphere).distance > 0.f; });
    return found;
}

void Physics::IgnoreLayerCollision(int layer, int otherLayer) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer, otherLayer);
}

}  // namespace Platform
