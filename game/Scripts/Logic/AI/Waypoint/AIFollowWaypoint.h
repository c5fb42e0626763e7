#pragma once

#include "platform/scene/Component.h"

namespace Game {

class AI;
class AIWaypoint;

/// Walks the `AI` beside it through the scene's waypoints, from the nearest one on.
class AIFollowWaypoint : public Platform::Component {
public:
    static void Describe(Platform::Fields<AIFollowWaypoint>& fields);

    void FollowNearestWaypoint();
    void FollowWaypoint();
    void FollowNextWaypoint();

private:
    void OnWake() override;
    void OnStart() override;

    void AI_EventChaseComplete();
    void AI_EventIdleComplete();
    void Character_EventRevive() { FollowNearestWaypoint(); }

    Platform::Ref<AI> _ai;
    Platform::Ref<AIWaypoint> _waypointPrevious;
    Platform::Ref<AIWaypoint> _waypoint;
    Platform::Ref<AIWaypoint> _waypointNext;
};

}  // namespace Game
