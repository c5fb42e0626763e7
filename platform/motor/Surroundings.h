#pragma once

#include <vector>

#include "platform/math/Bounds.h"

namespace Platform {

class Collider;
class IMotorController;

/// The solid colliders around one character. The world is asked once a step, and the step's many small queries walk
/// this short list; one that reaches further asks again.
class Surroundings {
public:
    Surroundings();

    /// Forgets the last step's colliders, and notes the region that this step is likely to stay in.
    void Begin(const Collider& self, IMotorController& controller, const Bounds& likelyRegion);

    /// Calls `visit(collider)` for each one whose bounds touch `region`. `visit` must not ask again.
    template <class Visitor>
    void ForEachIn(const Bounds& region, Visitor&& visit) {
        if (!_isGathered || !_region.Contains(region.min) || !_region.Contains(region.max)) {
            Gather(region);
        }
        for (const Neighbour& neighbour : _neighbours) {
            if (neighbour.bounds.Overlaps(region)) {
                visit(*neighbour.collider);
            }
        }
    }

private:
    struct Neighbour {
        Bounds bounds;
        Collider* collider = nullptr;
    };

    void Gather(const Bounds& needed);

    const Collider* _self = nullptr;
    IMotorController* _controller = nullptr;
    Bounds _region;
    bool _isGathered = false;
    std::vector<Neighbour> _neighbours;
};

}  // namespace Platform
