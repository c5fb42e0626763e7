#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/scene/Component.h"

namespace Platform {
class AnimatorController;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

class Parrix_Ball;
class Parrix_SwordManager;

/// An opponent in the arena. It blocks the ball a number of times that depends on its kind, and dies at the next one.
/// The spawner adds it to the character, whose parent is the `AI`.
class Parrix_AI_Character final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_AI_Character>& fields);

    void Equip(Platform::Ref<Platform::AnimatorController> animator, Platform::Ref<Wendle::AudioConfig> slash,
               Platform::Ref<Wendle::AudioConfig> atkSfx, Platform::Ref<Platform::Template> vfxSlash);

    /// Draws its blocks for this level.
    void SetHit();
    void Die();

    AIType aiType{};
    int hitBase = 0;  ///< Blocks drawn. It has them all again whenever another opponent dies.
    int hit = 0;      ///< Blocks left.

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerBegin(Platform::Collider& other) override;

    void StaticBus_Parrix_LevelStart();
    void Respawn(const Event_Parrix_AiDie* message);
    void PostEventByType();

    Platform::Ref<Platform::AnimatorController> _animator;
    Platform::Ref<Parrix_Ball> _ball;
    Platform::Ref<Character> _character;
    Platform::Ref<Parrix_SwordManager> _swordManager;
    Platform::Ref<Wendle::AudioConfig> _slash;
    Platform::Ref<Wendle::AudioConfig> _atkSfx;
    Platform::Ref<Platform::Template> _vfxSlash;
    bool _isOut = false;  ///< It has posted its death.
};

}  // namespace Game
