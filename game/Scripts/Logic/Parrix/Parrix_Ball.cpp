/*
 * Flies the ball, and answers the events of the match with a new target or a reset. A pass goes
 * through FlyAt, which sets the target and the look, and Block, which raises speed and turn rate;
 * OnPhysicsStep then steers towards that target. A death goes through Explode and Respawn to the
 * centre, where canMove holds the ball although _target may still be set. Init or Player_Revive
 * frees it. The growth lasts until ResetToCentre restores the base values.
 */
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"

#include <algorithm>

#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/assets/Template.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Trail.h"
#include "platform/scene/Transform.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Extensions/ExtensionsList.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

namespace {

const Registration<Parrix_Ball> kRegistration;

const Vector3 kCentre{0.f, 1.f, 0.f};
constexpr float kPickDelay = 3.f;
constexpr int kMostPassesWithoutPlayer = 4;
constexpr float kExtraTurnGrowth = 0.25f;
constexpr float kAimedGrowthRelief = 0.1f;  ///< A ball that is aimed at the player grows this much less.
constexpr float kReturnGrowth = 1.15f;

// Null stands for no candidate, and FlyAt then stops the ball.
Parrix_Ball::Fighter PickAmong(const std::vector<Parrix_Ball::Fighter>& candidates) {
    return candidates.empty() ? nullptr : Wendle::ExtensionsList::GetRandom(candidates);
}

}  // namespace

void Parrix_Ball::Describe(Fields<Parrix_Ball>& fields) {
    fields.Add("canMove", &Parrix_Ball::canMove);
    fields.Add("gameStart", &Parrix_Ball::gameStart);
    fields.Add("_rb", &Parrix_Ball::_rb);
    fields.Add("_explosionTemplate", &Parrix_Ball::_explosionTemplate);
    fields.Add("_explosionSfx", &Parrix_Ball::_explosionSfx);
    fields.Add("_listTargets", &Parrix_Ball::_listTargets);
    fields.Add("_player", &Parrix_Ball::_player);
    fields.Add("_target", &Parrix_Ball::_target);
    fields.Add("targetPlayer", &Parrix_Ball::targetPlayer);
    fields.Add("preTarget", &Parrix_Ball::preTarget);
    fields.Add("critHit", &Parrix_Ball::critHit);
    fields.Add("hitCount", &Parrix_Ball::hitCount);
    fields.Add("_baseSpeed", &Parrix_Ball::_baseSpeed);
    fields.Add("_speed", &Parrix_Ball::_speed);
    fields.Add("_baseRotateSpeed", &Parrix_Ball::_baseRotateSpeed);
    fields.Add("_rotateSpeed", &Parrix_Ball::_rotateSpeed);
    fields.Add("_speedScaleUp", &Parrix_Ball::_speedScaleUp);
    fields.Add("_maxDistancePredict", &Parrix_Ball::_maxDistancePredict);
    fields.Add("_minDistancePredict", &Parrix_Ball::_minDistancePredict);
    fields.Add("_maxTimePrediction", &Parrix_Ball::_maxTimePrediction);
    fields.Show("_standardPrediction", &Parrix_Ball::_standardPrediction);
    fields.Show("_deviatedPrediction", &Parrix_Ball::_deviatedPrediction);
    fields.Add("_deviationAmount", &Parrix_Ball::_deviationAmount);
    fields.Add("_deviationSpeed", &Parrix_Ball::_deviationSpeed);
    fields.Add("_defaultMat", &Parrix_Ball::_defaultMat);
    fields.Add("_targetMat", &Parrix_Ball::_targetMat);
    fields.Add("_objTargetLook", &Parrix_Ball::_objTargetLook);
    fields.Add("_trail", &Parrix_Ball::_trail);
    fields.Method("RandomTarget", &Parrix_Ball::RandomTarget);
    fields.Method("Block", &Parrix_Ball::Block);
}

void Parrix_Ball::OnWake() {
    StaticBus<Event_Parrix_LevelStart>::Subscribe(this, &Parrix_Ball::Init);
    StaticBus<Event_Parrix_SkillTarget>::Subscribe(this, &Parrix_Ball::TargetSkill);
    StaticBus<Event_Parrix_Target>::Subscribe(this, &Parrix_Ball::Target);
    StaticBus<Event_Parrix_TargetPlayer>::Subscribe(this, &Parrix_Ball::TargetPlayer);
    StaticBus<Event_Parrix_TargetRandom>::Subscribe(this, &Parrix_Ball::TargetRandom);
    StaticBus<Event_Player_Die>::Subscribe(this, &Parrix_Ball::Player_Die);
    StaticBus<Event_Parrix_AiDie>::Subscribe(this, &Parrix_Ball::AI_Character_Die);
    StaticBus<Event_Player_Revive>::Subscribe(this, &Parrix_Ball::Player_Revive);
}

void Parrix_Ball::OnDestroy() {
    StaticBus<Event_Parrix_LevelStart>::Unsubscribe(this, &Parrix_Ball::Init);
    StaticBus<Event_Parrix_SkillTarget>::Unsubscribe(this, &Parrix_Ball::TargetSkill);
    StaticBus<Event_Parrix_Target>::Unsubscribe(this, &Parrix_Ball::Target);
    StaticBus<Event_Parrix_TargetPlayer>::Unsubscribe(this, &Parrix_Ball::TargetPlayer);
    StaticBus<Event_Parrix_TargetRandom>::Unsubscribe(this, &Parrix_Ball::TargetRandom);
    StaticBus<Event_Player_Die>::Unsubscribe(this, &Parrix_Ball::Player_Die);
    StaticBus<Event_Parrix_AiDie>::Unsubscribe(this, &Parrix_Ball::AI_Character_Die);
    StaticBus<Event_Player_Revive>::Unsubscribe(this, &Parrix_Ball::Player_Revive);
}

// Rounds and deaths.

void Parrix_Ball::Init() {
    ResetToCentre(true);
    gameStart = true;
    if (DataParrix::tutorialCompleted()) {
        RandomTarget();
        return;
    }
    // Until the tutorial is completed, a round opens at the player with a growth of 1.25 - 0.1 =
    // 1.15: speed 15 becomes 17.25, and turn rate 95 becomes 95 * 1.4 = 133.
    hitCount = 0;
    FlyAt(_player);
    Block(_speedScaleUp - kAimedGrowthRelief);
}

void Parrix_Ball::AI_Character_Die(const Event_Parrix_AiDie* message) {
    std::erase(_listTargets, message->character->transform());
    Explode();
}

void Parrix_Ball::Player_Die() {
    Explode();
}

void Parrix_Ball::Player_Revive() {
    canMove = true;
    _rb->SetIsKinematic(false);
    // Without a target OnPhysicsStep does nothing, so the ball waits at the centre for the pick.
    // Before the first round no pick is due, as Init chooses the target then.
    FlyAt(nullptr);
    if (gameStart) {
        PickLater();
    }
}

void Parrix_Ball::Explode() {
    // The effect takes the ball's position, so it has to come before Respawn moves the ball away.
    Instantiate(_explosionTemplate, {transform()->position(), Quaternion{}});
    Wendle::AudioManager::Play(_explosionSfx);
    Respawn();
}

void Parrix_Ball::Respawn() {
    ResetToCentre(false);
    // _target still holds the last fighter, so the look does not follow from it and is set here.
    SetDefautColor();
    PickLater();
}

// preTarget and hitCount are left alone: Parrix_Manager reads preTarget to name the killer, and
// may do so after this has run.
void Parrix_Ball::ResetToCentre(bool isFlying) {
    transform()->SetPosition(kCentre);
    // Cleared after the jump, or the trail would streak from the place of death to the centre.
    _trail->Clear();
    canMove = isFlying;
    _speed = _baseSpeed;
    _rotateSpeed = _baseRotateSpeed;
    _rb->SetIsKinematic(!isFlying);
    critHit = false;
    targetPlayer = false;
}

void Parrix_Ball::PickLater() {
    // The string has to match the name under which Describe registers the method.
    CallAfter("RandomTarget", kPickDelay);
}

// Passes.

void Parrix_Ball::RandomTarget() {
    preTarget = nullptr;
    std::vector<Fighter> candidates = _listTargets;
    candidates.push_back(_player);
    FlyAt(PickAmong(candidates));
    Block(_speedScaleUp);
}

// Four random passes in a row that miss the player bring hitCount to 4. The next one by an
// opponent makes it 5 and goes to the player, which sets it back to 0.
void Parrix_Ball::TargetRandom(const Event_Parrix_TargetRandom* message) {
    _explosionTemplate = message->explosion;
    preTarget = message->transform;

    std::vector<Fighter> candidates = _listTargets;
    candidates.push_back(_player);
    std::erase(candidates, message->transform);

    // The player's own pass counts, but never turns on the player: a good block would be certain death.
    const bool isPlayersTurn = ++hitCount > kMostPassesWithoutPlayer && message->transform != _player;
    FlyAt(isPlayersTurn ? _player : PickAmong(candidates));
    if (_target == _player) {
        hitCount = 0;
    }
    Block(_speedScaleUp);
}

void Parrix_Ball::TargetPlayer(const Event_Parrix_TargetPlayer* message) {
    hitCount = 0;
    // Parrix_DummyTest posts without a message: the ball then has no sender and keeps its last
    // explosion.
    preTarget = message ? message->transform : nullptr;
    _explosionTemplate = message ? message->vfx : _explosionTemplate;
    targetPlayer = true;
    FlyAt(_player);
    Block(_speedScaleUp - kAimedGrowthRelief);
}

void Parrix_Ball::Target(const Event_Parrix_Target* message) {
    // A late random pick forgets the sender, and a ball with nobody to return to would hang in the air.
    FlyAt(message->transform ? message->transform : PickAmong(_listTargets));
    _explosionTemplate = message->vfx;
    preTarget = _player;
    Block(kReturnGrowth);
}

void Parrix_Ball::TargetSkill(const Event_Parrix_SkillTarget* message) {
    preTarget = _player;
    FlyAt(PickAmong(_listTargets));
    _explosionTemplate = message->vfx;
    // At the default, 2 * 1.25 = 2.5 takes a ball from 15 to 37.5, just under the cap. critHit
    // lasts until a death brings the ball through ResetToCentre.
    Block(2.f * _speedScaleUp);
    critHit = true;
}

// From the defaults, passes of 1.25 give speeds of 18.75, 23.4, 29.3, 36.6 and then the cap of 40.
// The turn rate grows by 1.5 each time (95, 142.5, 213.75), so the curves get tighter although the
// ball is faster.
void Parrix_Ball::Block(float scale) {
    _speed = std::min(_speed * scale, kMaxSpeed);
    _rotateSpeed = std::min(_rotateSpeed * (scale + kExtraTurnGrowth), kMaxRotateSpeed);
}

void Parrix_Ball::FlyAt(Fighter fighter) {
    _target = fighter;
    SetLook(fighter == _player);
    if (!fighter) {
        // Steering stops without a target, so the last velocity would carry the ball on.
        _rb->SetVelocity({});
    } else if (canMove) {
        // Fighters hear only of a touch that begins. Were it inside the new target already, it would buzz about there
        // for good, so all its touches begin afresh.
        Collider& collider = *GetComponent<Collider>();
        collider.SetEnabled(false);
        collider.SetEnabled(true);
    }
}

void Parrix_Ball::SetLook(bool isAfterPlayer) {
    const Ref<Material> material = isAfterPlayer ? _targetMat : _defaultMat;
    GetComponent<MeshRenderer>()->SetMaterial(material);
    _trail->SetColor(material->color);
    _objTargetLook->SetActive(isAfterPlayer);
}

// Steering.

void Parrix_Ball::OnPhysicsStep() {
    if (!_target || !canMove) {
        return;
    }
    // The velocity follows the present heading, and RotateRocket turns that heading only
    // afterwards, so the ball flies in curves and can overshoot.
    _rb->SetVelocity(transform()->forward() * _speed);
    const float distance = Distance(transform()->position(), _target->position() + kUp);
    // With the default 5 and 100 units, a target 52.5 away gives 0.5: the ball leads it by 2.5
    // seconds of motion and swings up to 25 units to either side.
    const float lead = InverseLerp(_minDistancePredict, _maxDistancePredict, distance);
    PredictMovement(lead);
    AddDeviation(lead);
    RotateRocket();
}

void Parrix_Ball::PredictMovement(float leadTimePercentage) {
    const float seconds = Clamp01(leadTimePercentage) * _maxTimePrediction;
    // A fighter needs a Body beside its transform, the player included, as its velocity is read
    // here.
    _standardPrediction = _target->position() + kUp + _target->GetComponent<Body>()->velocity() * seconds;
}

void Parrix_Ball::AddDeviation(float leadTimePercentage) {
    // At 2 radians a second a full swing from side to side and back takes about 3.1 seconds.
    const auto swing = static_cast<float>(std::cos(Clock::time() * _deviationSpeed));
    _deviatedPrediction = _standardPrediction + transform()->right() * (swing * _deviationAmount * leadTimePercentage);
}

void Parrix_Ball::RotateRocket() {
    const Quaternion desired = LookRotation(_deviatedPrediction - transform()->position());
    // The turn rate limits each step: at 95 degrees a second, a step of 0.02 seconds turns the
    // ball by at most 1.9 degrees.
    _rb->MoveRotation(RotateTowards(transform()->rotation(), desired, _rotateSpeed * Clock::deltaTime()));
}

}  // namespace Game
