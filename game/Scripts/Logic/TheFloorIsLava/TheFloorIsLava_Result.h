#pragma once

#include "platform/assets/AssetRef.h"
#include "platform/scene/Component.h"

namespace Game {

struct Event_TheFloorIsLava_Result;

/// Records a win, and opens the win screen or the revive offer.
class TheFloorIsLava_Result : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_Result>& fields);

    Platform::Flow<> WinAsync();
    Platform::Flow<> LoseAsync();
    void ReviveView_EventRevive(bool isRevive);

private:
    void OnWake() override;
    void OnDestroy() override;

    void StaticBus_TheFloorIsLava_Result(const Event_TheFloorIsLava_Result* message);

    Platform::AssetRef _viewResultLose;
    Platform::AssetRef _viewResultWin;
    bool _isEnded = false;  ///< From a result until a revive; further results are ignored meanwhile.
};

}  // namespace Game
