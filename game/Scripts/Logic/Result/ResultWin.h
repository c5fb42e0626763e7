#pragma once

#include "game/Scripts/Logic/Result/ResultScreen.h"
#include "platform/core/Callback.h"

namespace Game {

/// The screen after a win. It stays until the scene changes.
class ResultWin : public ResultScreen {
public:
    static void Describe(Platform::Fields<ResultWin>& fields);

    /// `onContinue` is to change the scene.
    void Construct(AdsPlacement adsPlacementContinue, AdsPlacement adsPlacementHome, Platform::Callback<> onContinue);

private:
    void OnStart() override;
    void BtnContinue_OnClick();
    void BtnHome_OnClick() { GoHome(_adsPlacementHome); }

    Platform::Ref<Platform::Button> _btnContinue;
    Platform::Ref<Platform::Button> _btnHome;
    AdsPlacement _adsPlacementContinue = AdsPlacement::Unset;
    AdsPlacement _adsPlacementHome = AdsPlacement::Unset;
    Platform::Callback<> _onContinue;
};

}  // namespace Game
