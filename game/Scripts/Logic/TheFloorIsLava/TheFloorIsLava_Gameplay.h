#pragma once

#include <limits>

#include "platform/assets/Template.h"
#include "platform/flow/Flow.h"

namespace Game {

class TheFloorIsLava_LevelPoints;
class TheFloorIsLava_Master;
class TheFloorIsLava_Raiser;

/// One round: the fly-over, the countdown, the banners, and the player's win, death and revive.
class TheFloorIsLava_Gameplay : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_Gameplay>& fields);

    Platform::Flow<> StartGameplay();
    /// Counts from `count` down to 0, a second each, and then starts the lava.
    Platform::Flow<> CountdownLavaDelay(int count);

    void Raiser_EventTimeRemain(float timeRemain);
    void Raiser_EventComplete();

    /// For a revive offer that answers to the round itself.
    void ReviveView_EventRevive(bool isRevive);

private:
    static constexpr float kNoTimeShown = std::numeric_limits<float>::max();

    void OnWake() override;
    void OnDestroy() override;
    void OnStart() override;

    void StaticBus_TheFloorIsLava_LevelConstructed() { StartGameplay().Forget(); }
    void StaticBus_TheFloorIsLava_Revive();
    void StaticBus_Player_Die();

    void FlyOver_OnComplete(Platform::Ref<Platform::SceneObject> marker, int lavaDelay);
    Platform::Ref<Platform::SceneObject> CreateGoalMarker(const TheFloorIsLava_LevelPoints& points) const;
    void RevivePlayer() const;

    Platform::Ref<TheFloorIsLava_Raiser> _raiser;
    Platform::Ref<Platform::Template> _tutorialIndicator;  ///< Marks the goal during the fly-over.
    Platform::Ref<Platform::Template> _vfxWin;
    Platform::Ref<TheFloorIsLava_Master> _master;
    float _lastLavaTime = kNoTimeShown;  ///< The seconds left that the banner last showed.
    Platform::Vector3 _lastPlayerStablePosition;
    Platform::Quaternion _lastPlayerStableRotation;
};

}  // namespace Game
