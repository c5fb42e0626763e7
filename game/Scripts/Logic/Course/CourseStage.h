#pragma once

#include <vector>

#include "game/Scripts/Logic/Props/LevelBounds.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Game {

class AIWaypoint;

/// The stretch from one checkpoint to the next.
class CourseStage : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<CourseStage>& fields);

    /// Opponents start at the first, and go on by its links.
    const std::vector<Platform::Ref<AIWaypoint>>& aiWaypoints() const { return _aiWaypoints; }

    // For laying a course out; play reads none of these.
    const LevelBounds& bounds() const { return _bounds; }
    const Platform::Vector3& startPointOffset() const { return _startPointOffset; }
    const Platform::Vector3& endPointOffset() const { return _endPointOffset; }

private:
    std::vector<Platform::Ref<AIWaypoint>> _aiWaypoints;
    Platform::Vector3 _boundsExpandMax;
    Platform::Vector3 _boundsExpandMin;
    Platform::Vector3 _startPointOffset;
    Platform::Vector3 _endPointOffset;
    LevelBounds _bounds;
};

}  // namespace Game
