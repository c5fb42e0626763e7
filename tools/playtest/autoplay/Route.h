#pragma once

#include <string>
#include <vector>

#include "tools/playtest/autoplay/Runner.h"

namespace Game {
class AIWaypoint;
}

namespace Playtest {

/// Goals in order, each in a straight line from the one before, and how far along them the player is. After a fall, a
/// revival or a teleporter it takes up the way again at the nearest goal that can be reached.
class Route {
public:
    /// Reads `routes/<name>.yaml`, a list of stops. Each is `[x, y, z]` on the ground, or a map of any of:
    /// `at`, that point; `on`, the name or path of an object that `at` counts from, for ground that moves; `reach`; and
    /// `size`, the size to take on for the way there.
    static Route Load(const std::string& name);

    void Add(const Goal& goal, float size = 0.f) { _stops.push_back({goal, size}); }

    /// Adds that waypoint and those on the shortest way from it to one that has no next.
    void AddWaypoints(Platform::Ref<Game::AIWaypoint> first);

    bool isEmpty() const { return _stops.empty(); }

    /// Where the player is heading.
    const Goal& goal() const { return _stops.at(_index).goal; }

    /// One frame's worth. True while the player stands on the last goal.
    bool Follow(Runner& runner, Hands& hands);

private:
    struct Stop {
        Goal goal;
        float size = 0.f;  ///< 0 leaves the size as it is.
    };

    bool IsLost(const Platform::Vector3& position, const Sight& sight) const;
    size_t NearestStop(const Platform::Vector3& position, const Sight& sight) const;
    bool TakeSize(Hands& hands) const;

    std::vector<Stop> _stops;
    size_t _index = 0;
    std::optional<Platform::Vector3> _lastPosition;
};

}  // namespace Playtest
