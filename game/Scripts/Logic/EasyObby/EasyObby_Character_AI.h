#pragma once

#include "platform/scene/Component.h"

namespace Game {

class AI;
class AIWaypoint;
class EasyObby_Character;

/// Runs an opponent along each stage's waypoints, and keeps it within a few checkpoints of the player.
class EasyObby_Character_AI final : public Platform::Component {
private:
    void OnWake() override;
    void OnStart() override;

    void ReviveAtCheckpointNearPlayer();
    void UpdateCheckpointNearPlayer();
    void TakeCheckpointNearPlayer();

    void ChaseNextCheckpoint();
    void ChaseNextWaypoint();
    void IdleToNextWaypoint();

    void AI_EventIdleComplete() { ChaseNextWaypoint(); }
    void AI_EventChaseComplete() { IdleToNextWaypoint(); }
    void Character_EventRevive() { ChaseNextCheckpoint(); }
    void Character_EventDie();

    Platform::Ref<AI> _ai;
    Platform::Ref<EasyObby_Character> _character;
    Platform::Ref<AIWaypoint> _waypoint;
    bool _waypointChasing = false;  ///< False once it heads straight for the next checkpoint.
};

}  // namespace Game
