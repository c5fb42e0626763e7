/*
 * Lets the player strike the ball, and kills the character when the ball gets through. Messages
 * and button presses drive it: the level start unlocks it through Init, two GUI buttons call Block
 * and Skill, and a trigger contact with the ball leads to death. A strike does not steer the ball
 * itself; it posts a message that carries the current sword's explosion effect. CharacterInput
 * runs down the cooldowns and records lastPos, which death may replace and revival then uses.
 * Swinging needs the sword manager that Init looks up, so Block and Skill wait behind CanAct.
 */
#include "game/Scripts/Logic/Parrix/Parrix_Player.h"

#include <algorithm>

#include "game/Scripts/Factory/FactoryConfig.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterAnimator.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_SwordManager.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Player/PlayerGUI.h"
#include "game/Scripts/Logic/Player/UIPointerClick.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/Template.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/motor/Motor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::AudioManager;
using Wendle::StaticBus;

namespace {

const Registration<Parrix_Player> kRegistration;

constexpr float kDashDistance = 4.f;
constexpr float kDashSeconds = 0.35f;
constexpr float kWallClearance = 0.05f;
constexpr float kFloorSearchDepth = 100.f;

/// How much of `distance` the character can go straight ahead before it meets a wall.
float RoomAhead(const Motor& motor, float distance) {
    const Vector3 feet = motor.transform()->position();
    const float radius = motor.capsuleRadius();
    // The lower end is raised by the clearance, so that the floor underfoot does not count as a
    // wall.
    const Capsule body{feet + kUp * (radius + kWallClearance), feet + kUp * (motor.capsuleHeight() - radius), radius};
    const auto wall = Physics::Sweep(body, motor.transform()->forward(), distance, FactoryConfig::layerMaskDefault());
    // A wall met after 1.5 leaves 1.45 to go; one met after 0.03 leaves 0, not a step backwards.
    return wall ? std::max(0.f, wall->distance - kWallClearance) : distance;
}

}  // namespace

void Parrix_Player::Describe(Fields<Parrix_Player>& fields) {
    fields.Show("gameStart", &Parrix_Player::gameStart);
    fields.Show("clickTime", &Parrix_Player::clickTime);
    fields.Show("skillTime", &Parrix_Player::skillTime);
    fields.Add("_parrixAc", &Parrix_Player::_parrixAc);
    fields.Add("player", &Parrix_Player::player);
    fields.Add("blockCooldown", &Parrix_Player::blockCooldown);
    fields.Add("skillCooldown", &Parrix_Player::skillCooldown);
    fields.Add("atkRange", &Parrix_Player::atkRange);
    fields.Add("atkAngle", &Parrix_Player::atkAngle);
    fields.Show("ballInRange", &Parrix_Player::ballInRange);
    fields.Add("_anim", &Parrix_Player::_anim);
    fields.Add("velocity", &Parrix_Player::velocity);
    fields.Show("lastPos", &Parrix_Player::lastPos);
    fields.Add("_slash", &Parrix_Player::_slash);
    fields.Add("_atkSfx", &Parrix_Player::_atkSfx);
    fields.Add("_dashSfx", &Parrix_Player::_dashSfx);
}

void Parrix_Player::OnWake() {
    _charAnim = GetComponent<CharacterAnimator>();
    _ball = World::Find<Parrix_Ball>();
    StaticBus<Event_Parrix_Revive>::Subscribe(this, &Parrix_Player::CharacterRevive);
    StaticBus<Event_Parrix_LevelStart>::Subscribe(this, &Parrix_Player::Init);
    StaticBus<Event_Parrix_SelectWeapon>::Subscribe(this, &Parrix_Player::SelectWeapon);
}

void Parrix_Player::OnStart() {
    player->gui()->objBlock()->GetComponent<UIPointerClick>()->eventDown.Add(this, &Parrix_Player::Block);
    player->gui()->objSkill()->GetComponent<UIPointerClick>()->eventDown.Add(this, &Parrix_Player::Skill);
    player->character()->eventDie.Add(this, &Parrix_Player::Character_EventDie);
}

void Parrix_Player::OnDestroy() {
    StaticBus<Event_Parrix_Revive>::Unsubscribe(this, &Parrix_Player::CharacterRevive);
    StaticBus<Event_Parrix_LevelStart>::Unsubscribe(this, &Parrix_Player::Init);
    StaticBus<Event_Parrix_SelectWeapon>::Unsubscribe(this, &Parrix_Player::SelectWeapon);
}

void Parrix_Player::Init() {
    // Nothing here clears this again: after the first level start, only the character's state and
    // the cooldowns hold the sword back.
    gameStart = true;
    _charAnim->SetAnimator(_parrixAc);
    _charAnim->TurnOnParrixLayer();
    _swordManager = GetComponentInChildren<Parrix_SwordManager>();
}

// Looks the swords up itself, so it does not depend on Init having run. The id must be set before
// PlayerSword, which reads it to choose the model.
void Parrix_Player::SelectWeapon(const Event_Parrix_SelectWeapon* message) {
    _swordManager = GetComponentInChildren<Parrix_SwordManager>();
    _swordManager->currentSwordId = message->id;
    _swordManager->PlayerSword();
}

void Parrix_Player::CharacterInput() {
    // Block does not rely on this value; it tests the cone again at the moment of the press.
    ballInRange = IsBallInCone();
    // A cooldown may end slightly below zero, which is why the tests ask for more than zero.
    // Unscaled time keeps it running while the game is slowed or stopped.
    for (float* cooldown : {&clickTime, &skillTime}) {
        if (*cooldown > 0.f) {
            *cooldown -= Clock::unscaledDeltaTime();
        }
    }
    // In the air or out of the normal state the old value stays, so a fall does not overwrite the
    // last firm footing.
    if (player->character()->motor()->grounding().isStable &&
        player->character()->state() == Character::State::Normal) {
        lastPos = transform()->position();
    }
}

// The sword.

void Parrix_Player::Block() {
    if (clickTime > 0.f || !CanAct()) {
        return;
    }
    // The cooldown starts before the cone is tested, so a swing that misses costs as much as one
    // that hits.
    clickTime = blockCooldown;
    Swing();
    if (!IsBallInCone()) {
        return;
    }
    AudioManager::Play(_atkSfx);
    // With the flag set, the ball is sent to the one held in preTarget, and the flag is used up.
    // Otherwise the message names this character and leaves the choice of target to its receiver.
    if (_ball->targetPlayer) {
        StaticBus<Event_Parrix_Target>::Post({_ball->preTarget, _swordManager->SetExplosionById()});
        _ball->targetPlayer = false;
    } else {
        StaticBus<Event_Parrix_TargetRandom>::Post({transform(), _swordManager->SetExplosionById()});
    }
}

void Parrix_Player::Skill() {
    if (skillTime > 0.f || !CanAct()) {
        return;
    }
    skillTime = skillCooldown;
    Swing();
    AudioManager::Play(_dashSfx);
    // Taken before the dash starts, because the dash moves the character that this is measured
    // from.
    const Vector3 end = transform()->position() + transform()->forward() * kDashDistance;
    _dash = MoveForwardOverTime(kDashDistance, kDashSeconds).Forget();
    // Parrix_UI_SkillButton drains its image over the cooldown sent here.
    StaticBus<Event_Parrix_Skill>::Post(Event_Parrix_Skill{skillCooldown});

    // Unlike the block, this asks neither for an angle nor whom the ball is flying at; distance
    // alone decides.
    if (Distance(end, _ball->transform()->position()) <= atkRange) {
        AudioManager::Play(_atkSfx);
        StaticBus<Event_Parrix_SkillTarget>::Post(Event_Parrix_SkillTarget{_swordManager->SetExplosionById()});
    }
}

// The range is measured from one unit above the feet, the angle from the feet themselves, so
// height counts towards the angle. With an opening of 75 degrees the limit is 37.5 to each side: a
// ball 2 ahead and 1 up lies at about 26.6 degrees and 2 from the centre, and is hit. The overlap
// also finds colliders that merely touch the sphere, so the last test asks for the ball's centre
// to be within range.
bool Parrix_Player::IsBallInCone() const {
    const Vector3 feet = transform()->position();
    return std::ranges::any_of(Physics::OverlapSphere(feet + kUp, atkRange), [&](const Collider* collider) {
        const Vector3 ball = collider->transform()->position();
        return IsBallComingFor(*collider) && Angle(ball - feet, transform()->forward()) < atkAngle / 2.f &&
               Distance(feet + kUp, ball) <= atkRange;
    });
}

// Shared by the block and by the deadly contact, so a ball aimed at someone else can neither be
// blocked nor kill.
bool Parrix_Player::IsBallComingFor(const Collider& collider) const {
    return collider.transform() == _ball->transform() && _ball->target() == transform();
}

/// A fallen fighter does not swing or dash while the revive offer is open.
bool Parrix_Player::CanAct() const {
    return gameStart && player->character()->state() == Character::State::Normal;
}

void Parrix_Player::Swing() {
    _charAnim->PlayBlock();
    // The effect follows the sword in hand. It is made as a child of the character, so the local
    // offset keeps it one unit above the feet as the character moves.
    _vfxSlash = _swordManager->SetSlashById();
    AudioManager::Play(_slash);
    Instantiate(_vfxSlash, transform())->transform()->SetLocalPosition(kUp);
}

// It moves on by one physics step's length in each frame, so a dash takes the same number of frames at any rate.
Flow<> Parrix_Player::MoveForwardOverTime(float distance, float duration) {
    const Ref<Motor> motor = player->character()->motor();
    const Vector3 start = transform()->position();
    // The path is fixed here, so turning during the dash does not bend it, though each step takes
    // up the current rotation.
    const Vector3 end = start + transform()->forward() * RoomAhead(*motor, distance);
    for (float elapsed = 0.f; elapsed < duration; elapsed += Clock::kPhysicsStep) {
        motor->Place(Lerp(start, end, elapsed / duration), transform()->rotation());
        co_await NextFrame();
    }
    // Within the loop the fraction stays below 1, so this last placement is what reaches the end.
    motor->Place(end, transform()->rotation());
}

// Death and revival.

void Parrix_Player::OnTriggerBegin(Collider& other) {
    if (IsBallComingFor(other)) {
        player->character()->Die();
        _ball->Respawn();
    }
}

void Parrix_Player::Character_EventDie() {
    // A dash still under way would go on moving the fallen character.
    _dash.Cancel();
    const Vector3 chest = transform()->position() + kUp;
    // Starting at chest height keeps the ray from beginning in the floor. If there is no floor
    // within the depth, as over a gap, lastPos keeps the last firm footing from CharacterInput.
    if (const auto floor = Physics::Raycast(chest, -kUp, kFloorSearchDepth, FactoryConfig::layerMaskDefault())) {
        lastPos = floor->point;
    }
}

void Parrix_Player::CharacterRevive() {
    // Turns the character level towards the world's origin: from (3, 2, 4) it looks along (-3, 0,
    // -4).
    player->character()->Revive(lastPos, LookRotation(ProjectOnPlane(-lastPos, kUp)));
}

}  // namespace Game
