#pragma once

#include "game/Scripts/Logic/AI/AIStateChase.h"
#include "game/Scripts/Logic/AI/AIStateIdle.h"
#include "game/Scripts/Logic/Character/CharacterKCInput.h"
#include "platform/scene/Component.h"
#include "wendle/Runtime/Patterns/StateMachine/StateMachine.h"

namespace Game {

class AIAvoidance;
class Character;

/// An opponent's brain. It steers its character towards a goal on x and z, jumps at obstacles and drops, and goes
/// around other characters. It reports when it has arrived or has idled; whoever listens gives it its next goal.
class AI : public Platform::Component {
public:
    enum class State { Stop, Idle, Chase };

    static void Describe(Platform::Fields<AI>& fields);

    Platform::Ref<Character> character() const { return _character; }
    Platform::Ref<Platform::Transform> characterFoward() const { return _characterFoward; }
    Platform::Ref<AIAvoidance> avoidance() const { return _avoidance; }
    Platform::Vector3 positionGoal() const;

    /// Stops thinking. The character goes on getting the last input.
    void Stop();

    /// Stays at the last goal for a random time.
    void Idle();

    /// Stays at the last goal until `target` is nearer than `distance`, or for 10 s.
    void IdleWaitForDistance(Platform::Ref<Platform::Transform> target, float distance);

    /// Follows the target as it moves.
    void Chase(Platform::Ref<Platform::Transform> target);
    void Chase(const Platform::Vector3& targetPosition);

    void Win();
    void SetIdleDurationRange(float min, float max) { _idleDurationRange = {min, max}; }
    /// Draws one time from the range, for which it idles from now on. That gives each opponent a pace of its own.
    void DrawIdleDuration(const Platform::Vector2& range);

    // For the states. Each move is true on arrival.
    void JumpIfNecessery();
    bool MoveToGoal() { return MoveTo(positionGoal()); }
    bool MoveTo(const Platform::Vector3& destination);

    Platform::Event<> eventIdleComplete;
    Platform::Event<> eventChaseComplete;

private:
    static constexpr float s_distanceThreshold = 0.2f;  ///< This near on x and on z, it has arrived.

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

    void Character_EventDie() { Stop(); }
    void Character_EventRevive();
    void StateIdle_EventComplete() { eventIdleComplete.Raise(); }
    void StateChase_EventComplete() { eventChaseComplete.Raise(); }

    Platform::Ref<Character> _character;
    Platform::Ref<Platform::Transform> _characterFoward;  ///< Its forward follows the ground.
    float _turnSpeed = 120.f;                             ///< Radians a second.
    Platform::Vector2 _idleDurationRange{0.5f, 1.f};      ///< Seconds.
    CharacterKCInputAI _inputAI;
    Platform::Ref<AIAvoidance> _avoidance;
    Wendle::StateMachine<State> _stateMachine;
    AIStateIdle _stateIdle{*this};
    AIStateChase _stateChase{*this};
    Platform::Ref<Platform::Transform> _targetTransform;
    Platform::Vector3 _targetPosition;
};

}  // namespace Game
