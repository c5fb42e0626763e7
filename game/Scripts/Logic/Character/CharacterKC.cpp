/*
 * Turns the input of a player or an AI into the rotation and velocity that a motor asks for.
 * SetInputs() only stores wishes; the motor's callbacks use them up, with timers that let a jump
 * be asked for a little early or late. BeforeStep() looks for a ladder or follows the climb, and
 * the state it leaves decides whether StepVelocity() walks and flies or climbs. On a ladder the
 * character is mostly moved by position, with collisions and ground probing off.
 */
#include "game/Scripts/Logic/Character/CharacterKC.h"

#include <algorithm>
#include <utility>

#include "game/Scripts/Factory/FactoryConfig.h"
#include "game/Scripts/Logic/Character/CharacterAnimator.h"
#include "game/Scripts/Logic/Character/CharacterSfx.h"
#include "game/Scripts/Logic/Character/Ladder.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<CharacterKC> kRegistration;

// Jump() and RunJetpack() keep the motor off the ground this long, so that it does not hold the
// character down as it rises. The jetpack renews it in each step of thrust.
constexpr float kUngroundSeconds = 0.1f;
constexpr float kLadderReach = 0.1f;      ///< Beyond the capsule.
constexpr float kLadderOverstep = 0.1f;   ///< Beyond the ladder's top edge.
constexpr float kLadderTurnSpeed = 10.f;  ///< Radians a second.
// Gliding covers a share of the rest in each step and only closes in on its target, so arrival is
// judged by these distances.
constexpr float kLadderEntered = 0.01f;
constexpr float kLadderLeft = 0.1f;

}  // namespace

void CharacterKC::Describe(Fields<CharacterKC>& fields) {
    fields.Add("_motor", &CharacterKC::_motor);
    fields.Add("_stableMoveSpeedMax", &CharacterKC::_stableMoveSpeedMax);
    fields.Add("_stableMoveSharpness", &CharacterKC::_stableMoveSharpness);
    fields.Add("_orientationMethod", &CharacterKC::_orientationMethod);
    fields.Add("_orientationBonusMethod", &CharacterKC::_orientationBonusMethod);
    fields.Add("_orientationSharpness", &CharacterKC::_orientationSharpness);
    fields.Add("_orientationBonusSharpness", &CharacterKC::_orientationBonusSharpness);
    fields.Add("_airMoveSpeedMax", &CharacterKC::_airMoveSpeedMax);
    fields.Add("_airAccelerationSpeed", &CharacterKC::_airAccelerationSpeed);
    fields.Add("_airDrag", &CharacterKC::_airDrag);
    fields.Add("_jumpAllowedWhenSliding", &CharacterKC::_jumpAllowedWhenSliding);
    fields.Add("_jumpUpSpeed", &CharacterKC::_jumpUpSpeed);
    fields.Add("_jumpScalableForwardSpeed", &CharacterKC::_jumpScalableForwardSpeed);
    fields.Add("_jumpPreGroundingGraceTime", &CharacterKC::_jumpPreGroundingGraceTime);
    fields.Add("_jumpPostGroundingGraceTime", &CharacterKC::_jumpPostGroundingGraceTime);
    fields.Add("_ladderClimbSpeed", &CharacterKC::_ladderClimbSpeed);
    fields.Add("_ladderClimbPadding", &CharacterKC::_ladderClimbPadding);
    fields.Add("_ladderEnterSpeed", &CharacterKC::_ladderEnterSpeed);
    fields.Add("_ladderExitSpeed", &CharacterKC::_ladderExitSpeed);
    fields.Add("_jetpackPower", &CharacterKC::_jetpackPower);
    fields.Add("_jetpackDuration", &CharacterKC::_jetpackDuration);
    fields.Add("_jetpackRefuelDuration", &CharacterKC::_jetpackRefuelDuration);
    fields.Add("_jetpackJumpMagnitude", &CharacterKC::_jetpackJumpMagnitude);
    fields.Add("_ignoredColliders", &CharacterKC::_ignoredColliders);
    fields.Add("_gravity", &CharacterKC::_gravity);
    fields.Add("_meshRoot", &CharacterKC::_meshRoot);
    fields.Show("_jumpUpSpeedMultiple", &CharacterKC::_jumpUpSpeedMultiple);
    fields.Show("_jetPackFuel", &CharacterKC::_jetPackFuel);
}

void CharacterKC::SetInputs(const CharacterKCInputPlayer& input) {
    const Vector3 up = _motor->up();
    Vector3 ahead = Normalized(ProjectOnPlane(input.cameraRotation * kForward, up));
    if (ahead == Vector3{}) {
        // A camera that looks straight down has no level forward direction; its up vector then
        // gives the heading.
        ahead = Normalized(ProjectOnPlane(input.cameraRotation * kUp, up));
    }
    _moveInputVector =
        LookRotation(ahead, up) * ClampLength(Vector3{input.moveAxisRight, 0.f, input.moveAxisForward}, 1.f);
    // With TowardsMovement and no movement this is zero, and StepRotation() then keeps the present
    // facing.
    _lookInputVector = _orientationMethod == OrientationMethod::TowardsCamera ? ahead : Normalized(_moveInputVector);
    _jetPackEnable = input.jetpackDown;
    if (input.jumpDown) {
        _jumpTimeSinceRequested = 0.f;
        _jumpRequested = true;
    }
}

void CharacterKC::SetInputs(const CharacterKCInputAI& input) {
    // Taken as given, without a clamp: a vector of length 2 asks Walk() for twice
    // _stableMoveSpeedMax. The jetpack switch is not touched here.
    _moveInputVector = input.moveVector;
    _lookInputVector = input.lookVector;
    _jumpRequested = input.jump;
    if (input.jump) {
        _jumpTimeSinceRequested = 0.f;
    }
}

void CharacterKC::AddVelocity(const Vector3& velocity) {
    if (stateCurrent() == State::Default) {
        _internalVelocityAdd += velocity;
    }
}

void CharacterKC::EndClimb() {
    // The states are only added in OnWake(), so the current state is not asked for before that.
    if (isAwake() && stateCurrent() == State::Climbing) {
        _stateMachine.SetCurrentState(State::Default);
    }
}

void CharacterKC::OnLanded() {
    _animator->SetJumping(false);
}

void CharacterKC::OnLeaveStableGround() {
    _animator->SetJumping(true);
}

void CharacterKC::StepRotation(Quaternion& rotation, float deltaTime) {
    if (stateCurrent() == State::Climbing) {
        // At 10 radians a second a half turn towards the ladder takes about 0.31 seconds. Dropping
        // y below keeps the climber upright.
        const Vector3 facing = RotateTowards(_motor->forward(), _ladderClimbDirection, kLadderTurnSpeed * deltaTime);
        rotation = LookRotation({facing.x, 0.f, facing.z});
        return;
    }
    if (_lookInputVector != Vector3{} && _orientationSharpness > 0.f) {
        const Vector3 facing =
            Slerp(_motor->forward(), _lookInputVector, BlendFactor(_orientationSharpness, deltaTime));
        rotation = LookRotation(Normalized(facing), _motor->up());
    }
    AlignUp(rotation, deltaTime);
}

void CharacterKC::StepVelocity(Vector3& velocity, float deltaTime) {
    if (stateCurrent() == State::Climbing) {
        velocity = Climb(deltaTime);
        return;
    }
    if (_motor->grounding().isStable) {
        Walk(velocity, deltaTime);
    } else {
        Fly(velocity, deltaTime);
    }
    // Jumps, thrust and added velocity come after Walk(), which bends the velocity along the
    // ground and blends it towards the input, and so would swallow an upward speed given before
    // it.
    Jump(velocity, deltaTime);
    RunJetpack(velocity, deltaTime);
    // Emptied as it is used, so a push counts in one step only.
    velocity += std::exchange(_internalVelocityAdd, {});
}

void CharacterKC::BeforeStep(float) {
    if (stateCurrent() == State::Default) {
        LookForLadder();
    } else {
        FollowClimb();
    }
}

void CharacterKC::AfterGrounding(float) {
    // Compares with the previous grounding, so landing and leaving are reported once per change
    // and not in each step.
    if (_motor->grounding().isStable != _motor->lastGrounding().isStable) {
        if (_motor->grounding().isStable) {
            OnLanded();
        } else {
            OnLeaveStableGround();
        }
    }
}

void CharacterKC::AfterStep(float deltaTime) {
    if (stateCurrent() != State::Default) {
        return;
    }
    // A request that found no footing lapses here. With the default 0.5, a jump asked for 0.3
    // seconds before landing still happens.
    if (_jumpTimeSinceRequested > _jumpPreGroundingGraceTime) {
        _jumpRequested = false;
    }
    if (CanJumpHere()) {
        // In the step of the jump itself the grounding may still report ground. The jump stays
        // consumed then, or the grace time would allow a second one in mid-air; a later step with
        // footing frees it.
        _jumpConsumed = _jumpConsumed && _jumpedThisFrame;
        _timeSinceLastAbleToJump = 0.f;
    } else {
        _timeSinceLastAbleToJump += deltaTime;
    }
}

bool CharacterKC::AcceptsCollider(const Collider& collider) {
    // Compares addresses, so exactly the listed colliders are refused, and an empty list refuses
    // none.
    return std::find(_ignoredColliders.begin(), _ignoredColliders.end(), &collider) == _ignoredColliders.end();
}

void CharacterKC::OnWake() {
    // The animator comes before the state machine, whose change handler uses it. The motor gets
    // its controller last, when the states that its callbacks ask for exist.
    _animator = GetComponent<CharacterAnimator>();
    _sfx = GetComponent<CharacterSfx>();
    _stateMachine.AddState(State::Default);
    _stateMachine.AddState(State::Climbing);
    _stateMachine.OnStateChanged.Add(this, &CharacterKC::StateMachine_OnStateChanged);
    _stateMachine.SetCurrentState(State::Default);
    _motor->SetController(this);
}

void CharacterKC::OnFrame() {
    if (_motor->grounding().isStable) {
        const Transform& own = *transformCached();
        const float speed = own.InverseTransformPoint(own.position() + _motor->baseVelocity()).z;
        // Maps the forward speed from -max..max to -1..1: at 2.25 of 4.5 InverseLerp gives 0.75,
        // and the result is 0.5. In the air the last value stands.
        _animator->SetVelocityZ(2.f * InverseLerp(-_stableMoveSpeedMax, _stableMoveSpeedMax, speed) - 1.f);
    }
}

void CharacterKC::StateMachine_OnStateChanged() {
    const bool isClimbing = stateCurrent() == State::Climbing;
    _animator->SetClimbing(isClimbing);
    // The climb pulls the capsule close to the ladder and over its top edge, where collisions
    // would stop it and ground probing could catch it.
    _motor->SetSolvesCollisions(!isClimbing);
    _motor->SetProbesGround(!isClimbing);
}

bool CharacterKC::CanJumpHere() const {
    // foundAny also covers slopes too steep to stand on.
    return _jumpAllowedWhenSliding ? _motor->grounding().foundAny : _motor->grounding().isStable;
}

void CharacterKC::AlignUp(Quaternion& rotation, float deltaTime) {
    const Vector3 up = rotation * kUp;
    const float share = BlendFactor(_orientationBonusSharpness, deltaTime);
    const Grounding& ground = _motor->grounding();
    if (_orientationBonusMethod == OrientationBonusMethod::TowardsGroundSlopeAndGravity && ground.isStable) {
        // About the middle of the capsule's lower end, which so keeps its distance from the ground.
        const float radius = _motor->capsuleRadius();
        const Vector3 pivot = _motor->transientPosition() + up * radius;
        rotation = FromToRotation(up, Slerp(_motor->up(), ground.normal, share)) * rotation;
        _motor->SetTransientPosition(pivot - rotation * kUp * radius);
        return;
    }
    // Also reached by the slope method while there is no stable ground. None still rights the
    // character, towards the world's up; with the default gravity both choices give the same
    // direction.
    const Vector3 wanted = _orientationBonusMethod == OrientationBonusMethod::None ? kUp : -Normalized(_gravity);
    rotation = FromToRotation(up, Slerp(up, wanted, share)) * rotation;
}

void CharacterKC::Walk(Vector3& velocity, float deltaTime) const {
    const Vector3& normal = _motor->grounding().normal;
    // Only the direction is bent to the slope and the length is kept, so running onto a ramp at
    // 4.5 stays 4.5. Without input the wanted velocity is zero, and the blend brakes.
    const Vector3 current = _motor->TangentToSurface(velocity, normal) * Length(velocity);
    const Vector3 wanted =
        _motor->TangentToSurface(_moveInputVector, normal) * Length(_moveInputVector) * _stableMoveSpeedMax;
    velocity = Lerp(current, wanted, BlendFactor(_stableMoveSharpness, deltaTime));
}

void CharacterKC::Fly(Vector3& velocity, float deltaTime) const {
    if (_moveInputVector != Vector3{}) {
        const Vector3 up = _motor->up();
        const Vector3 level = ProjectOnPlane(velocity, up);
        // The push is what is left after capping the level speed. At 4.5 ahead, more input ahead
        // adds nothing; at 10 ahead it gives -5.5 and slows the character to 4.5. Without input,
        // only drag reduces the level speed.
        Vector3 push =
            ClampLength(level + _moveInputVector * _airAccelerationSpeed * deltaTime, _airMoveSpeedMax) - level;

        // Air control does not climb a slope that is too steep to walk.
        if (_motor->grounding().foundAny && Dot(velocity + push, push) > 0.f) {
            // The cross products give the level part of the slope's normal, so what remains of the
            // push runs along the slope. For a normal of (0.8, 0.6, 0), a push of (3, 0, 4)
            // becomes (0, 0, 4).
            push = ProjectOnPlane(push, Normalized(Cross(Cross(up, _motor->grounding().normal), up)));
        }
        velocity += push;
    }
    // Dividing by the drag, rather than subtracting it, cannot reverse the velocity in a long
    // step. The defaults level off at a falling speed of 30 / 0.1 = 300.
    velocity = (velocity + _gravity * deltaTime) / (1.f + _airDrag * deltaTime);
}

void CharacterKC::Jump(Vector3& velocity, float deltaTime) {
    // AfterStep() reads this flag, so it is cleared even in steps that return early.
    _jumpedThisFrame = false;
    _jumpTimeSinceRequested += deltaTime;
    const bool hasFooting = CanJumpHere() || _timeSinceLastAbleToJump <= _jumpPostGroundingGraceTime;
    if (!_jumpRequested || _jumpConsumed || !hasFooting) {
        return;
    }

    const Grounding& ground = _motor->grounding();
    // From a slope too steep to stand on, the jump goes away from the surface, not straight up.
    const Vector3 direction = ground.foundAny && !ground.isStable ? ground.normal : _motor->up();
    _motor->ForceUnground(kUngroundSeconds);
    // Removing the vertical speed makes jumps equal: falling at 8, the sum is -8 + 11 + 8 = 11,
    // the same as from rest.
    velocity += direction * _jumpUpSpeed * _jumpUpSpeedMultiple - Project(velocity, _motor->up());
    velocity += _moveInputVector * _jumpScalableForwardSpeed;
    _jumpRequested = false;
    _jumpConsumed = _jumpedThisFrame = true;
    _sfx->PlayJump();
}

void CharacterKC::RunJetpack(Vector3& velocity, float deltaTime) {
    const Vector3 up = _motor->up();
    const bool isOnGround = _motor->grounding().isStable;
    if (_jetPackEnable && _jetPackFuel > 0.f) {
        if (isOnGround) {
            // The first kick replaces the vertical speed; by default it is 11 * 0.3 = 3.3.
            velocity += up * _jumpUpSpeed * _jetpackJumpMagnitude - Project(velocity, up);
        }
        _motor->ForceUnground(kUngroundSeconds);
        _jetPackRefueling = false;
        // The pull weakens as the climb gets faster: in a step of 0.02 it adds 0.6 from rest and
        // 0.2 at 20. From rest that about balances the default gravity applied in Fly().
        velocity += (up * _jetpackPower - Project(velocity, up)) * deltaTime;
        _jetPackFuel -= deltaTime / _jetpackDuration;
    } else if (_jetPackRefueling) {
        // A full refill takes _jetpackRefuelDuration. It goes on in the air once begun, until the
        // next thrust stops it.
        _jetPackFuel = Clamp01(_jetPackFuel + deltaTime / _jetpackRefuelDuration);
    } else {
        // After a thrust, refuelling waits for stable ground.
        _jetPackRefueling = isOnGround;
    }
}

void CharacterKC::LookForLadder() {
    const auto hit = Physics::Raycast(_motor->transientPosition(), _motor->forward(),
                                      _motor->capsuleRadius() + kLadderReach, FactoryConfig::layerMaskLadder());
    // The assignment is part of the test: a hit on something without a Ladder leaves _ladder null.
    if (!hit || !(_ladder = hit->collider->GetComponent<Ladder>())) {
        return;
    }
    _ladderClimbDirection = {-hit->normal.x, 0.f, -hit->normal.z};
    // Kept in the ladder's frame, so that the point follows a ladder that moves.
    _ladderClimbLocalPoint =
        _ladder->transform()->InverseTransformPoint(hit->point + hit->normal * _ladderClimbPadding);
    // Takes hold only when the input points towards the ladder; standing still, or moving along or
    // away from it, does not.
    if (_moveInputVector != Vector3{} && Angle(_moveInputVector, _ladderClimbDirection) < 90.f) {
        _stateMachine.SetCurrentState(State::Climbing);
        // Set anew for each climb, because the last one left its own stage behind.
        _stateClimb = StateClimb::Enter;
    }
}

void CharacterKC::FollowClimb() {
    // Climb() uses _ladder without a test, so a ladder that is gone must end the climb here first.
    if (!_ladder) {
        EndClimb();
        return;
    }
    if (_stateClimb != StateClimb::Middle) {
        return;
    }
    // Measured in the ladder's frame, where 0 is the foot. Enter and Exit return above, since
    // Climb() brings them to their own end.
    const float height = _ladder->transform()->InverseTransformPoint(_motor->transientPosition()).y;
    _animator->SetClimbY(height);
    if (height <= 0.f) {
        EndClimb();
    } else if (height > _ladder->height()) {
        _stateClimb = StateClimb::Exit;
        _animator->SetJumping(false);
        // The animation stops climbing now, but the state stays Climbing until the glide over the
        // edge is done, which keeps collisions off.
        _animator->SetClimbing(false);
    }
}

Vector3 CharacterKC::Climb(float deltaTime) {
    const Transform& ladder = *_ladder->transform();
    // Taking the request here keeps Jump() from using it again after the climb. The character
    // leaves against the ladder's forward direction, with no upward speed.
    if (std::exchange(_jumpRequested, false)) {
        _animator->SetJumping(true);
        EndClimb();
        return ladder.forward() * -_stableMoveSpeedMax;
    }

    switch (_stateClimb) {
        case StateClimb::Enter: {
            Vector3 target = ladder.TransformPoint(_ladderClimbLocalPoint);
            // The climber is drawn in at its own height, kept within the ladder: for a ladder from
            // 0 to 4, a start at 1.2 stays 1.2 and one at -0.1 becomes 0.
            target.y =
                Clamp(_motor->transientPosition().y, ladder.position().y, ladder.position().y + _ladder->height());
            if (GlideTowards(target, _ladderEnterSpeed * deltaTime) < kLadderEntered) {
                _stateClimb = StateClimb::Middle;
            }
            // GlideTowards() does the moving, so the velocity stays zero, as in Exit.
            return {};
        }
        case StateClimb::Middle: {
            const Transform& own = *transformCached();
            // The input's share along the character's own forward direction. It faces the ladder,
            // so pushing towards it climbs and pulling away descends.
            const float effort = own.InverseTransformPoint(own.position() + _moveInputVector).z;
            return kUp * effort * _ladderClimbSpeed * BlendFactor(_stableMoveSharpness, deltaTime);
        }
        case StateClimb::Exit: {
            _ladderClimbLocalPoint.y = _ladder->height();
            // The local point lies the padding out from the surface, so adding 0.2 + 0.1 towards
            // the ladder ends 0.1 past it, over the top edge.
            const Vector3 target = ladder.TransformPoint(_ladderClimbLocalPoint) +
                                   _ladderClimbDirection * (_ladderClimbPadding + kLadderOverstep);
            if (GlideTowards(target, _ladderExitSpeed * deltaTime) < kLadderLeft) {
                EndClimb();
            }
            return {};
        }
    }
    return {};
}

float CharacterKC::GlideTowards(const Vector3& target, float share) {
    const Vector3 position = _motor->transientPosition();
    _motor->MoveTo(Lerp(position, target, share));
    // Measured from the position before this move. With a share of 0.3, a distance of 1 returns 1,
    // and the next step returns about 0.7.
    return Distance(position, target);
}

}  // namespace Game
