#pragma once

#include <string>

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/core/Callback.h"

namespace Game {

/// The game's only way to ads. The SDK decides whether one really shows, and the game goes on either way.
class AdsHelper {
public:
    static void ShowBanner();
    static void HideBanner();

    static void ShowInterstitial(AdsPlacement placement);
    static void ShowInterstitial(const std::string& placement);

    /// An interstitial in the middle of play. Where the remote settings say so, a notice comes two seconds before it.
    static void ShowInterstitialBreak(AdsPlacement placement);

    /// `onReward` hears once whether the reward was earned: later, or at once and with a toast when there is no ad.
    /// It is skipped when its owner is gone by then.
    ///
    ///     AdsHelper::ShowRewarded({this, &Master::OnSkipReward}, AdsPlacement::EasyObby_Skip_Stage);
    static void ShowRewarded(Platform::Callback<bool> onReward, AdsPlacement placement);

    /// Whether one is loaded. Pacing may still refuse it.
    static bool IsInterstitialOKToShow();
};

}  // namespace Game
