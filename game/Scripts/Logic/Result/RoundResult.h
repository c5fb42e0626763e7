#pragma once

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/assets/AssetRef.h"
#include "platform/scene/Component.h"

namespace Game {

/// Ends a round, after a pause, with the win screen or the revive offer. Continuing, or declining the offer, plays the
/// scene again.
class RoundResult : public Platform::Component {
public:
    static void Describe(Platform::Fields<RoundResult>& fields);

protected:
    struct Placements {
        AdsPlacement winContinue;
        AdsPlacement winHome;
        AdsPlacement reviveOk;
        AdsPlacement reviveCancel;
    };

    /// Does nothing from one result until a revive.
    void End(bool isWin);

private:
    virtual Placements placements() const = 0;
    virtual void RecordWin() {}
    virtual void PostRevive() = 0;

    Platform::Flow<> WinAsync();
    Platform::Flow<> LoseAsync();
    void ReviveView_EventRevive(bool isRevive);

    Platform::AssetRef _viewResultLose;  ///< Carries a `ResultRevive`.
    Platform::AssetRef _viewResultWin;
    bool _isEnded = false;
};

}  // namespace Game
