/*
 * Drives an opponent with a state machine whose results meet in one shared input, `_inputAI`.
 * Orders such as Chase and Idle set the goal or the wait and then switch state; OnFrame runs the
 * current state and passes the input to the character's controller. MoveTo and JumpIfNecessery are
 * there for the states to fill that input, and the states' completion events are raised again as
 * the AI's own. OnWake adds the states, so it has to run before the first order.
 */
#include "game/Scripts/Logic/AI/AI.h"

#include "game/Scripts/Factory/FactoryCharacter.h"
#include "game/Scripts/Logic/AI/AIAvoidance.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"
#include "wendle/Runtime/Extensions/ExtensionsVector.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<AI> kRegistration;

void AI::Describe(Fields<AI>& fields) {
    fields.Add("_character", &AI::_character);
    fields.Add("_characterFoward", &AI::_characterFoward);
    fields.Add("_turnSpeed", &AI::_turnSpeed);
    fields.Add("_idleDurationRange", &AI::_idleDurationRange);
    fields.Show("_targetPosition", &AI::_targetPosition);
}

// A target transform wins over the fixed position and is read afresh each time, which is what
// makes a chase follow a moving target.
Vector3 AI::positionGoal() const {
    return _targetTransform ? _targetTransform->position() : _targetPosition;
}

void AI::Stop() {
    _stateMachine.SetCurrentState(State::Stop);
}

void AI::Idle() {
    // Set before the switch, so that the state already has its new limit when it starts.
    _stateIdle.SetTimeOut(ExtensionsVector2::RandomWithin(_idleDurationRange));
    _stateMachine.SetCurrentState(State::Idle);
}

void AI::IdleWaitForDistance(Ref<Transform> target, float distance) {
    _stateIdle.SetTargetDistance(target, distance);
    _stateMachine.SetCurrentState(State::Idle);
}

void AI::Chase(Ref<Transform> target) {
    _targetTransform = target;
    _targetPosition = target->position();
    _stateMachine.SetCurrentState(State::Chase);
}

void AI::Chase(const Vector3& targetPosition) {
    // Without this, positionGoal() would go on returning the place of the previously chased
    // transform.
    _targetTransform = nullptr;
    _targetPosition = targetPosition;
    _stateMachine.SetCurrentState(State::Chase);
}

void AI::Win() {
    Stop();
    _character->Win();
}

void AI::DrawIdleDuration(const Vector2& range) {
    const float seconds = ExtensionsVector2::RandomWithin(range);
    // With both ends equal, later draws in Idle() have no spread: 0.7 drawn from 0.5 to 1 makes
    // the range 0.7 to 0.7.
    SetIdleDurationRange(seconds, seconds);
}

void AI::JumpIfNecessery() {
    const Grounding& ground = _character->motor()->grounding();
    // In the air the last direction is kept, as there is no ground to lay the forward vector on.
    if (ground.isStable) {
        _characterFoward->SetForward(ProjectOnPlane(_character->motor()->forward(), ground.normal));
    }
    // Assigned on both outcomes, so a jump asked for earlier is cleared once it is no longer
    // needed. `_avoidance` is filled in OnStart, which must have run by now.
    _inputAI.jump = ground.isStable && (_avoidance->IsObstacleAhead() || _avoidance->IsFallAhead());
}

bool AI::MoveTo(const Vector3& destination) {
    const Vector3 way = destination - _character->transform()->position();
    // Height is left out: a way of (0.1, 5, -0.1) counts as arrived, while 0.2 exactly on x or z
    // does not. Only the movement is zeroed, so the last look direction stays.
    if (std::abs(way.x) < s_distanceThreshold && std::abs(way.z) < s_distanceThreshold) {
        _inputAI.moveVector = {};
        return true;
    }
    // Turns from the present heading by at most this frame's share of the turn speed, so the
    // character curves towards the goal instead of snapping to it.
    const Vector3 heading =
        Normalized(RotateTowards(_character->motor()->forward(), Normalized(way), _turnSpeed * Clock::deltaTime()));
    _inputAI.moveVector = _inputAI.lookVector = {heading.x, 0.f, heading.z};
    return false;
}

// The states are there from the first moment, so that a mode may give orders in the frame that spawns the opponent.
void AI::OnWake() {
    _stateIdle.eventComplete.Add(this, &AI::StateIdle_EventComplete);
    _stateChase.eventComplete.Add(this, &AI::StateChase_EventComplete);
    _stateMachine.AddState(State::Idle, _stateIdle);
    _stateMachine.AddState(State::Chase, _stateChase);
    // Stop has no state object, so `_inputAI` keeps what the last state wrote.
    _stateMachine.AddState(State::Stop);
    Stop();
}

void AI::OnStart() {
    _avoidance = GetComponent<AIAvoidance>();
    _character->eventDie.Add(this, &AI::Character_EventDie);
    _character->eventRevive.Add(this, &AI::Character_EventRevive);
    _character->rendererComp()->LoadSkin(ExtensionsArray::GetRandom(FactoryCharacter::skins()));
}

void AI::OnFrame() {
    // Runs before SetInputs so that what the state decides reaches the controller in the same
    // frame.
    _stateMachine.Update();
    _character->controller()->SetInputs(_inputAI);
}

// A detour from before the death may be out of reach from here, and the opponent would die for it again and again.
void AI::Character_EventRevive() {
    _stateChase.ForgetDetour();
    // Switches directly instead of calling Idle(), so no new idle time is drawn here.
    _stateMachine.SetCurrentState(State::Idle);
}

}  // namespace Game
