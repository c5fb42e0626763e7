#pragma once

#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Platform {
class Mover;
}

namespace Playtest {

class Sight;

/// Watches the platforms go to and fro, as a player does, and so learns where each will be.
class Timetable {
public:
    /// Call it every frame, with what has been seen by then.
    void Watch(const Sight& sight);

    /// Where the mover was in each physics step from the point where it was last seen on its round; empty until it has
    /// been seen to repeat itself. It holds until the next `Watch`.
    std::span<const Platform::Vector3> LastRound(const Platform::Mover& mover) const;

private:
    struct Track {
        Platform::Ref<Platform::Mover> mover;
        std::vector<Platform::Vector3> positions;  ///< One for each physics step.
        size_t period = 0;                         ///< In steps; 0 while unknown.
    };

    static size_t FindPeriod(const std::vector<Platform::Vector3>& positions);

    std::vector<Track> _tracks;
    int64_t _step = -1;
};

}  // namespace Playtest
