#pragma once

#include <limits>
#include <vector>

#include "game/Scripts/Logic/Character/CharacterKCInput.h"
#include "platform/motor/IMotorController.h"
#include "wendle/Runtime/Components/CachedComponent.h"
#include "wendle/Runtime/Patterns/StateMachine/StateMachine.h"

namespace Platform {
class Motor;
}

namespace Game {

class CharacterAnimator;
class CharacterSfx;
class Ladder;

/// How every character moves, the player's and the opponents' alike: walking, air control, jumps, the jetpack and
/// ladders. Input comes once a frame; the motor asks for a rotation and a velocity once a physics step.
class CharacterKC : public Wendle::CachedComponent, public Platform::IMotorController {
public:
    enum class State { Default, Climbing };
    enum class StateClimb { Enter, Middle, Exit };
    enum class OrientationMethod { TowardsCamera, TowardsMovement };
    enum class OrientationBonusMethod { None, TowardsGravity, TowardsGroundSlopeAndGravity };

    static void Describe(Platform::Fields<CharacterKC>& fields);

    Platform::Ref<Platform::Motor> motor() const { return _motor; }
    State stateCurrent() const { return _stateMachine.CurrentState(); }
    float jetPackFuel() const { return _jetPackFuel; }

    float jumpUpSpeedMultiple() const { return _jumpUpSpeedMultiple; }
    void SetJumpUpSpeedMultiple(float multiple) { _jumpUpSpeedMultiple = multiple; }
    float stableMoveSpeedMax() const { return _stableMoveSpeedMax; }
    void SetStableMoveSpeedMax(float speed) { _stableMoveSpeedMax = speed; }
    float airMoveSpeedMax() const { return _airMoveSpeedMax; }
    void SetAirMoveSpeedMax(float speed) { _airMoveSpeedMax = speed; }
    float jumpUpSpeed() const { return _jumpUpSpeed; }
    void SetJumpUpSpeed(float speed) { _jumpUpSpeed = speed; }
    const Platform::Vector3& gravity() const { return _gravity; }
    void SetGravity(const Platform::Vector3& gravity) { _gravity = gravity; }

    /// A frame without `jumpDown` leaves a pending jump alone.
    void SetInputs(const CharacterKCInputPlayer& input);

    /// A frame without `jump` cancels a pending jump.
    void SetInputs(const CharacterKCInputAI& input);

    /// Added once, in the next step. It does nothing on a ladder.
    void AddVelocity(const Platform::Vector3& velocity);

    /// Lets go of the ladder, if there is one.
    void EndClimb();

    void OnLanded();
    void OnLeaveStableGround();

    void StepRotation(Platform::Quaternion& rotation, float deltaTime) override;
    void StepVelocity(Platform::Vector3& velocity, float deltaTime) override;
    void BeforeStep(float deltaTime) override;
    void AfterGrounding(float deltaTime) override;
    void AfterStep(float deltaTime) override;
    bool AcceptsCollider(const Platform::Collider& collider) override;

private:
    void OnWake() override;
    void OnFrame() override;
    void StateMachine_OnStateChanged();

    bool CanJumpHere() const;
    void AlignUp(Platform::Quaternion& rotation, float deltaTime);
    void Walk(Platform::Vector3& velocity, float deltaTime) const;
    void Fly(Platform::Vector3& velocity, float deltaTime) const;
    void Jump(Platform::Vector3& velocity, float deltaTime);
    void RunJetpack(Platform::Vector3& velocity, float deltaTime);

    void LookForLadder();
    void FollowClimb();
    Platform::Vector3 Climb(float deltaTime);

    /// Sends the motor part of the way, and gives how far the character still is from the target.
    float GlideTowards(const Platform::Vector3& target, float share);

    // Speeds are units a second, sharpnesses are rates per second, and times are seconds.
    Platform::Ref<Platform::Motor> _motor;
    float _stableMoveSpeedMax = 4.5f;
    float _stableMoveSharpness = 1000.f;
    OrientationMethod _orientationMethod = OrientationMethod::TowardsMovement;
    OrientationBonusMethod _orientationBonusMethod = OrientationBonusMethod::TowardsGravity;
    float _orientationSharpness = 10.f;
    float _orientationBonusSharpness = 10.f;
    float _airMoveSpeedMax = 4.5f;
    float _airAccelerationSpeed = 1000.f;
    float _airDrag = 0.1f;
    bool _jumpAllowedWhenSliding = false;
    float _jumpUpSpeed = 11.f;
    float _jumpScalableForwardSpeed = 0.f;
    float _jumpPreGroundingGraceTime = 0.5f;   ///< How long a request waits for ground.
    float _jumpPostGroundingGraceTime = 0.5f;  ///< How long after leaving the ground a jump is still allowed.
    float _ladderClimbSpeed = 5.f;
    float _ladderClimbPadding = 0.2f;  ///< From the ladder's surface to the climber.
    float _ladderEnterSpeed = 15.f;
    float _ladderExitSpeed = 15.f;
    float _jetpackPower = 30.f;  ///< The upward speed that it pulls towards.
    float _jetpackDuration = 3.f;
    float _jetpackRefuelDuration = 1.f;
    float _jetpackJumpMagnitude = 0.3f;  ///< The share of a jump with which it leaves the ground.
    std::vector<Platform::Ref<Platform::Collider>> _ignoredColliders;
    Platform::Vector3 _gravity{0.f, -30.f, 0.f};
    Platform::Ref<Platform::Transform> _meshRoot;

    Platform::Vector3 _moveInputVector;
    Platform::Vector3 _lookInputVector;
    bool _jumpRequested = false;
    bool _jumpConsumed = false;  ///< Until the ground is touched again.
    bool _jumpedThisFrame = false;
    float _jumpTimeSinceRequested = std::numeric_limits<float>::infinity();
    float _jumpUpSpeedMultiple = 1.f;
    float _timeSinceLastAbleToJump = 0.f;
    Platform::Vector3 _internalVelocityAdd;
    Platform::Ref<CharacterSfx> _sfx;
    Platform::Ref<CharacterAnimator> _animator;
    Platform::Ref<Ladder> _ladder;
    Platform::Vector3 _ladderClimbDirection;   ///< Level, towards the ladder.
    Platform::Vector3 _ladderClimbLocalPoint;  ///< Where the climb began, in the ladder's frame.
    float _jetPackFuel = 0.f;                  ///< From 0 to 1.
    bool _jetPackRefueling = false;
    bool _jetPackEnable = false;
    StateClimb _stateClimb = StateClimb::Enter;
    Wendle::StateMachine<State> _stateMachine;
};

}  // namespace Game
