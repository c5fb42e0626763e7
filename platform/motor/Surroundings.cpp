/*
 * Keeps a short list of the accepted obstacles near one collider, filled by the first query of a
 * step and again when a query leaves the region it covers.
 */
#include "platform/motor/Surroundings.h"

#include "platform/motor/IMotorController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {

Surroundings::Surroundings() {
    constexpr size_t kCrowd = 64;
    _neighbours.reserve(kCrowd);
}

void Surroundings::Begin(const Collider& self, IMotorController& controller, const Bounds& likelyRegion) {
    _self = &self;
    _controller = &controller;
    _region = likelyRegion;
    _isGathered = false;
}

void Surroundings::Gather(const Bounds& needed) {
    // Within a step the region only grows, so a second gathering still covers what earlier queries
    // asked for.
    _region.Enclose(needed);
    _isGathered = true;
    _neighbours.clear();
    for (Collider* collider : PhysicsWorld::Get().ObstaclesFor(*_self, _region)) {
        if (_controller->AcceptsCollider(*collider)) {
            _neighbours.push_back({collider->shape().bounds(), collider});
        }
    }
}

}  // namespace Platform
