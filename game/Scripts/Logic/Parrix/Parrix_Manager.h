#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/assets/AssetRef.h"

namespace Platform {
class Label;
class OrbitRig;
}  // namespace Platform

namespace Wendle {
class AudioConfig;
}

namespace Game {

class Parrix_Ball;
class Player;

/// Runs a level of the arena: loads it, counts down, starts a round after each opponent's death, and keeps the score.
/// Past the last level the levels come round again, while the caption counts on.
class Parrix_Manager final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_Manager>& fields);

    void AddEnemy(Platform::Ref<Platform::Transform> character) { _enem.push_back(character); }

    /// Starts the countdown to the first round, and sets the opponents walking.
    void StartGame();

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Platform::Flow<> LevelLoadAsync(int levelIndex);
    Platform::Flow<> ConstructStart();
    void GameInit();
    Platform::Flow<> StartGameAfterDelay(float delay);
    Platform::Flow<> Respawn(float delay);

    void AI_Character_Die(const Event_Parrix_AiDie* message);
    void StaticBus_Player_Die();
    void Win();

    void ShowEnemyCount(bool isShown);
    void AnnounceSolo();
    void AnnounceKill();
    Platform::Flow<> Notice(float delay, std::string text);

    Platform::Ref<Player> _player;
    Platform::Ref<Parrix_Ball> _ball;
    Platform::Ref<Platform::Label> _notice;
    Platform::Ref<Platform::Label> _enemCount;
    Platform::Ref<Platform::Label> _levelTxt;
    Platform::Ref<Platform::SceneObject> weaponSelect;  ///< The offer; inactive until it is made.
    Platform::Ref<Wendle::AudioConfig> _soloSfx;
    Platform::Ref<Wendle::AudioConfig> _tickSfx;
    Platform::Ref<Wendle::AudioConfig> _startSfx;
    Platform::AssetRef _viewGUI;

    // A scene may keep these here; the rules do not use them.
    Platform::Ref<Platform::Transform> _root;
    Platform::Ref<Platform::Transform> _rootAvatar;
    Platform::Ref<Platform::Template> _avaTemplate;
    Platform::Ref<Platform::OrbitRig> _freeLook;

    Platform::Ref<Platform::Transform> _startPos;
    std::vector<Platform::Ref<Platform::Transform>> _enem;  ///< The living opponents' characters.
    int startEnem = 0;
    Platform::AssetHandle _levelAsset;
};

}  // namespace Game
