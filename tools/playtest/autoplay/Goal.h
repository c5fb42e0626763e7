#pragma once

#include "platform/scene/Transform.h"
#include "tools/playtest/autoplay/Sight.h"

namespace Playtest {

/// A patch of ground to stand on.
struct Goal {
    Platform::Vector3 offset;                   ///< From the anchor; without one, the point in the world.
    Platform::Ref<Platform::Transform> anchor;  ///< For ground that moves.
    float reach = 0.5f;                         ///< How near counts as there, on the level.

    /// Where it was seen.
    Platform::Vector3 point(const Sight& sight) const {
        return anchor ? sight.Seen(*anchor, anchor->position() + anchor->rotation() * offset) : offset;
    }
};

inline Platform::Vector3 Level(const Platform::Vector3& vector) {
    return {vector.x, 0.f, vector.z};
}

/// Whether feet at `position` are on a goal that lies at `point`.
inline bool IsOnGoal(const Platform::Vector3& position, const Platform::Vector3& point, float reach) {
    constexpr float kHeightTolerance = 0.9f;
    return Platform::Length(Level(point - position)) <= reach && std::abs(point.y - position.y) <= kHeightTolerance;
}

}  // namespace Playtest
