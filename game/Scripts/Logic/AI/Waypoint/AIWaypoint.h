#pragma once

#include <vector>

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Game {

enum class AIWaypointType {
    Normal,
    WaitForDistance,  ///< Holds an opponent until the next waypoint comes near, as one on a moving platform does.
};

/// A rectangle of a level that opponents walk to, and the ones that they may go on to.
class AIWaypoint : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<AIWaypoint>& fields);

    const std::vector<Platform::Ref<AIWaypoint>>& next() const { return _next; }
    void SetNext(std::vector<Platform::Ref<AIWaypoint>> next) { _next = std::move(next); }
    AIWaypointType type() const { return _type; }
    float radius() const { return _radius; }
    void SetSize(float x, float z);

    /// Height does not count.
    bool IsReached(const Platform::Vector3& position) const;
    Platform::Vector3 GetRandomPosition() const;

private:
    std::vector<Platform::Ref<AIWaypoint>> _next;
    AIWaypointType _type = AIWaypointType::Normal;
    float _x = 1.f;       ///< Its width. Under 0.4, an opponent that has arrived may stand outside it.
    float _z = 1.f;       ///< Its depth, likewise.
    float _radius = 0.f;  ///< How near the next waypoint must come to a waiting opponent.
};

}  // namespace Game
