#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Game {

class ColorBlock_GUI;
class ColorBlock_PlatformManager;

/// Runs Color Block: each round names a colour, and when its time is up the tiles of every other colour drop away.
/// Whoever survives the last round has won; a revive plays the same round again.
class ColorBlock_Master : public Platform::Component {
public:
    static void Describe(Platform::Fields<ColorBlock_Master>& fields);

    int roundIndex() const { return _roundIndex; }

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    Platform::Flow<> StartGame();
    Platform::Flow<> PlayRound();
    Platform::Flow<> EndGame();
    Platform::Flow<> CreateViewRevive();
    void StaticBus_Player_Die();
    void ReviveView_EventRevive(bool isSuccess);

    Platform::Ref<ColorBlock_PlatformManager> _platformManager;
    float _countdownStart = 0.f;  ///< Seconds.
    int _roundCount = 0;
    float _roundDuration = 0.f;  ///< Seconds to reach the colour.

    /// Seconds without the other tiles. Too few, and a falling player lives to the next round.
    float _roundEndDuration = 0.f;
    Platform::AssetRef _viewResultLose;  ///< Carries a `ResultRevive`.
    Platform::AssetRef _viewResultWin;
    Platform::AssetRef _viewGUI;
    int _roundIndex = 0;
    Platform::Tween _tween;
    Platform::Ref<ColorBlock_GUI> _gui;
    Platform::FlowHandle _cts;  ///< The start countdown or the round that is running.
};

}  // namespace Game
