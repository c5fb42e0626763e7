#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/flow/Flow.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class AnimatorController;
}  // namespace Platform

namespace Wendle {
class AudioConfig;
}

namespace Game {

class CharacterAnimator;
class Parrix_Ball;
class Parrix_SwordManager;
class Player;

/// The player's sword, on the player's character: a block that turns the ball away inside a cone, and a dash that makes
/// a killing shot of it. A ball that gets through kills.
class Parrix_Player final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_Player>& fields);

    // Both do nothing before the first round, while dead, or during their cooldown.
    void Block();
    void Skill();

    /// Whether a block now would hit.
    bool IsBallInCone() const;

    bool gameStart = false;
    float clickTime = 0.f;  ///< What is left of the block's cooldown; like all four, in unscaled seconds.
    float skillTime = 0.f;
    float blockCooldown = 0.25f;
    float skillCooldown = 7.f;
    float atkRange = 2.5f;  ///< Of the block, and of the dash from where it ends.
    float atkAngle = 75.f;  ///< The cone's whole opening, in degrees.
    bool ballInRange = false;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override { CharacterInput(); }
    void OnDestroy() override;
    void OnTriggerBegin(Platform::Collider& other) override;

    void Init();
    void SelectWeapon(const Event_Parrix_SelectWeapon* message);
    void CharacterRevive();
    void Character_EventDie();
    void CharacterInput();

    bool CanAct() const;
    bool IsBallComingFor(const Platform::Collider& collider) const;
    void Swing();
    Platform::Flow<> MoveForwardOverTime(float distance, float duration);

    Platform::Ref<Platform::AnimatorController> _parrixAc;
    Platform::Ref<Player> player;
    Platform::Ref<Wendle::AudioConfig> _slash;
    Platform::Ref<Wendle::AudioConfig> _atkSfx;
    Platform::Ref<Wendle::AudioConfig> _dashSfx;

    // A scene may keep these here; the rules do not use them.
    Platform::Ref<Platform::Animator> _anim;
    Platform::Vector3 velocity;

    Platform::Ref<CharacterAnimator> _charAnim;
    Platform::Ref<Parrix_Ball> _ball;
    Platform::Ref<Parrix_SwordManager> _swordManager;
    Platform::Ref<Platform::Template> _vfxSlash;
    Platform::Vector3 lastPos;  ///< Where it last had the floor under it, and so where it revives.
    Platform::FlowHandle _dash;
};

}  // namespace Game
