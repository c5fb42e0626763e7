#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {
class AnimatorController;
}

namespace Wendle {
class AudioConfig;
}

namespace Game {

class AI;
class Parrix_Ball;
class Parrix_Map;

/// Makes a level's opponents, each a step easier once the player has died twice since the last win. It goes beside the
/// `Parrix_Manager`.
class Parrix_AI_Manager final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_AI_Manager>& fields);

    void SetMap(Platform::Ref<Parrix_Map> map) { _map = map; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void StaticBus_Parrix_LevelConstructed(const Event_Parrix_LevelConstructed* message);
    void StaticBus_Parrix_Result() {}
    Platform::Ref<AI> Spawn(AIType kind, const Platform::Vector3& position);

    Platform::Ref<Platform::Template> _aiTemplate;  ///< An `AI` whose first child is its character.
    Platform::Ref<Platform::AnimatorController> _animator;
    Platform::Vector2 _aiIdleDurationRange{0.f, 0.5f};  ///< Seconds. Each opponent keeps one time drawn from it.
    Platform::Vector2 _aiRandomPositionRange;
    Platform::Ref<Wendle::AudioConfig> _slash;
    Platform::Ref<Wendle::AudioConfig> _atkSfx;
    Platform::Ref<Platform::Template> _vfxSlash;

    Platform::Ref<Parrix_Map> _map;
    std::vector<Platform::Ref<AI>> _ai;
    Platform::Ref<Parrix_Ball> _ball;
};

}  // namespace Game
