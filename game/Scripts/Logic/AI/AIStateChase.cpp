/*
 * Each update jumps if necessary, then walks either a detour or the way to the goal, and raises
 * eventComplete when the goal is reached. Reaching the end of a detour just clears the flag, so
 * the next update looks for a blocker again.
 */
#include "game/Scripts/Logic/AI/AIStateChase.h"

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/AIAvoidance.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace Game {

using namespace Platform;

void AIStateChase::OnUpdate() {
    _ai.JumpIfNecessery();
    // During a detour no new blocker is looked for, so the detour point stays fixed until it is
    // reached.
    if (!_evading) {
        EvadeIfBlocked();
    }
    if (_evading) {
        _evading = !_ai.MoveTo(_evadePosition);
    } else if (_ai.MoveToGoal()) {
        eventComplete.Raise();
    }
}

// The detour leads to the half circle around the blocker that faces away from the goal.
void AIStateChase::EvadeIfBlocked() {
    constexpr float kDetourRadius = 2.f;
    if (const Ref<Collider> blocker = _ai.avoidance()->GetCharacterAhead()) {
        const Vector3 center = blocker->transform()->position();
        // The range is 90 degrees to either side of -180, which points straight away from the
        // goal. With the goal due north of the blocker, a draw of -180 puts the detour point 2
        // units south of it.
        const Quaternion turn = AngleAxis(Random::Range(-270.f, -90.f), kUp);
        _evadePosition = center + turn * Normalized(_ai.positionGoal() - center) * kDetourRadius;
        _evading = true;
    }
}

}  // namespace Game
