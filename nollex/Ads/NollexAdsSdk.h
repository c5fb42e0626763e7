#pragma once

#include <string>

#include "nollex/Ads/IAdsManager.h"
#include "nollex/AppUtils.h"

namespace Nollex {

/// The one way to ads. It decides whether an ad may show now, and tells analytics when one does; `placement` names the
/// place in the game for those events. A refusal is silent towards the player. Main thread only.
class NollexAdsSdk {
public:
    static void Init();

    /// While set, interstitials count as shown and rewards as earned without any ad, and there is no banner.
    static bool& freeAds();

    /// Unix seconds of the first start. As a float it is only good to about two minutes; stored values rely on that.
    static float timeInstall();

    /// Refuses interstitials and the banner from now on. Rewarded and app-open ads still show.
    static void SetRemoveAds(bool removeAds);

    /// Returns whether the request counts as shown.
    static bool ShowInterstitial(const std::string& placement);

    /// Whether enough time has passed since install, and since the last full-screen ad.
    static bool IsInterstitialOKToShow();
    static bool IsInterstitialReady();

    /// `onReward` is called exactly once: when the ad is over, or at once with false when there is none.
    static void ShowRewarded(Platform::Callback<bool> onReward, const std::string& placement);
    static bool IsRewardedReady();

    /// `actionComplete` is called exactly once, whether or not an ad shows.
    static void ShowAppOpen(Platform::Callback<> actionComplete = {});

    static void ShowBanner(AdsViewPosition position);
    static bool IsBannerOKToShow();
    static void HideBanner();
    static void SetBannerPosition(AdsViewPosition position);

    /// In pixels; zero without a banner.
    static Platform::Vector2 GetBannerSize();

    static bool IsBannerLoaded() { return s_isBannerLoaded; }

    static int64_t CurrentTimeMiliseconds() { return AppUtils::CurrentTimeMiliseconds(); }
    static int64_t CurrentTimeSeconds() { return AppUtils::CurrentTimeSeconds(); }

private:
    static constexpr bool s_isBannerLoaded = false;  ///< The adapter does not report it.
};

}  // namespace Nollex
