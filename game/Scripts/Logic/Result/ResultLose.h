/*
 * Declares the loss screen, whose two buttons ask for an interstitial and then leave the scene, by
 * a reload or for home.
 */
#pragma once

#include "game/Scripts/Logic/Result/ResultScreen.h"

namespace Wendle {
class View;
}

namespace Game {

/// The screen after a loss. It stays until the scene changes.
class ResultLose : public ResultScreen {
public:
    static void Describe(Platform::Fields<ResultLose>& fields);

    void Construct(AdsPlacement adsPlacementRetry, AdsPlacement adsPlacementHome);

private:
    void OnStart() override;
    void BtnRetry_OnClick();
    void BtnHome_OnClick() { GoHome(_adsPlacementHome); }

    Platform::Ref<Platform::Button> _btnRetry;
    Platform::Ref<Platform::Button> _btnHome;
    Platform::Ref<Wendle::View> _view;
    // Holds `Unset` until the fields or `Construct` supply a placement; the click passes on
    // whatever is here.
    AdsPlacement _adsPlacementRetry = AdsPlacement::Unset;
    AdsPlacement _adsPlacementHome = AdsPlacement::Unset;
};

}  // namespace Game
