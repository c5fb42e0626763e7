/*
 * Keeps steering to the goal while time adds up, and ends the wait when the time is up or the
 * target is near enough. Each setter overwrites what the other has set, so the last call decides
 * what is waited for.
 */
#include "game/Scripts/Logic/AI/AIStateIdle.h"

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/core/Clock.h"
#include "platform/motor/Motor.h"

namespace Game {

using namespace Platform;

void AIStateIdle::SetTimeOut(float seconds) {
    _target = nullptr;
    _targetDistance = 0.f;
    _timeOut = seconds;
}

void AIStateIdle::SetTargetDistance(Ref<Transform> target, float distance) {
    constexpr float kLongestWait = 10.f;
    _target = target;
    _targetDistance = distance;
    // A target that stays away cannot hold the opponent for good: after 10 seconds the wait ends
    // as a plain time-out does.
    _timeOut = kLongestWait;
}

void AIStateIdle::Complete() {
    // A time-out met in the air is not lost, because `_time` stays past `_timeOut` and the next
    // update tries again.
    if (_ai.character()->motor()->grounding().isStable) {
        eventComplete.Raise();
    }
}

void AIStateIdle::OnUpdate() {
    _ai.JumpIfNecessery();
    _ai.MoveToGoal();
    _time += Clock::deltaTime();
    if (_time >= _timeOut ||
        (_target && Distance(_ai.character()->transform()->position(), _target->position()) < _targetDistance)) {
        Complete();
    }
}

}  // namespace Game
