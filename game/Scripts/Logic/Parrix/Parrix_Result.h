#pragma once

#include "game/Scripts/Event/Parrix/ParrixEvents.h"
#include "platform/assets/AssetRef.h"

namespace Game {

/// Opens the win screen or the revive offer. While one is due or open, further results are ignored.
class Parrix_Result final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_Result>& fields);

private:
    void OnWake() override;
    void OnDestroy() override;
    void StaticBus_Parrix_Result(const Event_Parrix_Result* message);
    Platform::Flow<> WinAsync();
    Platform::Flow<> LoseAsync();
    void ReviveView_EventRevive(bool isRevive);

    Platform::AssetRef _viewResultLose;  ///< Carries a `ResultRevive`.
    Platform::AssetRef _viewResultWin;

    bool _isEnded = false;
};

}  // namespace Game
