#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {
class Body;
class Material;
class Trail;
}  // namespace Platform

namespace Wendle {
class AudioConfig;
}

namespace Game {

/// The arena's ball. It homes in on one fighter at a time, and is faster and more agile after every pass.
///
/// It decides nothing about hits: the fighters do, and tell it through the bus where to go next. After each death it
/// waits in the middle until the next round starts or the player revives.
class Parrix_Ball final : public Platform::Component {
public:
    using Fighter = Platform::Ref<Platform::Transform>;

    static constexpr const char* kTag = "Parrix_Ball";
    static constexpr float kMaxSpeed = 40.f;
    static constexpr float kMaxRotateSpeed = 15000.f;

    static void Describe(Platform::Fields<Parrix_Ball>& fields);

    Fighter target() const { return _target; }
    float speed() const { return _speed; }
    float rotateSpeed() const { return _rotateSpeed; }

    /// Adds an opponent. The dead are taken off again.
    void AddTarget(Fighter opponent) { _listTargets.push_back(opponent); }

    /// Parks it, and picks a target three seconds later. Each call makes a pick of its own.
    void Respawn();

    /// Among all the fighters.
    void RandomTarget();

    /// Multiplies the speed by `scale`, and the turn rate by a little more.
    void Block(float scale);

    void SetTargetMat() { SetLook(true); }
    void SetDefautColor() { SetLook(false); }

    bool canMove = false;
    bool gameStart = false;     ///< Whether the first round has started.
    bool targetPlayer = false;  ///< An opponent aimed it at the player, whose block then returns it to that one.
    Fighter preTarget;          ///< Who sent it; absent after a random pick.
    bool critHit = false;       ///< This flight kills, whatever blocks its target has left.
    int hitCount = 0;           ///< Random passes since it last went to the player.

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    void Init();
    void TargetRandom(const Event_Parrix_TargetRandom* message);
    void TargetPlayer(const Event_Parrix_TargetPlayer* message);
    void Target(const Event_Parrix_Target* message);
    void TargetSkill(const Event_Parrix_SkillTarget* message);
    void AI_Character_Die(const Event_Parrix_AiDie* message);
    void Player_Die();
    void Player_Revive();

    void ResetToCentre(bool isFlying);
    void Explode();
    void FlyAt(Fighter fighter);
    void PickLater();
    void SetLook(bool isAfterPlayer);

    void PredictMovement(float leadTimePercentage);
    void AddDeviation(float leadTimePercentage);
    void RotateRocket();

    Platform::Ref<Platform::Body> _rb;
    Platform::Ref<Platform::Template> _explosionTemplate;  ///< That of the sword that last passed it.
    Platform::Ref<Wendle::AudioConfig> _explosionSfx;
    std::vector<Fighter> _listTargets;  ///< The living opponents.
    Fighter _player;
    Fighter _target;

    float _baseSpeed = 15.f;  ///< Units a second.
    float _speed = 15.f;
    float _baseRotateSpeed = 95.f;  ///< Degrees a second. Too low for its speed, and it circles its target for good.
    float _rotateSpeed = 95.f;
    float _speedScaleUp = 1.25f;

    // It leads its target and swings sideways in full from the greater distance on, and not at all within the lesser.
    float _maxDistancePredict = 100.f;
    float _minDistancePredict = 5.f;
    float _maxTimePrediction = 5.f;  ///< Seconds of the target's motion.
    Platform::Vector3 _standardPrediction;
    Platform::Vector3 _deviatedPrediction;
    float _deviationAmount = 50.f;  ///< Units.
    float _deviationSpeed = 2.f;    ///< Radians a second.

    // Its two looks: flying at an opponent, and at the player.
    Platform::Ref<Platform::Material> _defaultMat;
    Platform::Ref<Platform::Material> _targetMat;
    Platform::Ref<Platform::SceneObject> _objTargetLook;
    Platform::Ref<Platform::Trail> _trail;  ///< Takes the material's colour.
};

}  // namespace Game
