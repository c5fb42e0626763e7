#pragma once

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Game {

/// Asks for an interstitial when its button is clicked.
class UIButtonAdsInterstitial final : public Wendle::UIButtonBase {
public:
    static void Describe(Platform::Fields<UIButtonAdsInterstitial>& fields);

    void Button_OnClick() override;

private:
    AdsPlacement _placement = AdsPlacement::Unset;
};

}  // namespace Game
