/*
 * Checks each ad request against the install time, the last full-screen ad, the remote settings
 * and the two ad flags, and passes what is allowed to the adapter. One `State` per run holds all
 * of this. Full-screen ads stamp the clock when they begin and again when they end, so gaps are
 * measured from the end. `Init` has to come first: until then there is no adapter, and no ad can
 * show.
 */
#include "nollex/Ads/NollexAdsSdk.h"

#include "nollex/Ads/AdsAdmob.h"
#include "nollex/Ads/NollexAppOpenManager.h"
#include "nollex/Analytic/FirebaseManager.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/storage/Preferences.h"

namespace Nollex {

using namespace Platform;

namespace {

/// Seconds that must lie between any full-screen ad and an app-open one.
constexpr float kAppOpenGap = 30.f;

// An `Object`, so that the ad callbacks can be bound to it.
struct State : Object {
    void NoteFullScreenAd() { s_lastTimeShowInter = static_cast<float>(Clock::unscaledTime()); }

    bool freeAds = false;
    float timeInstall = 0.f;
    std::unique_ptr<IAdsManager> s_adsManager;
    float s_lastTimeShowInter = -1000.f;  ///< Unscaled; so long ago that a run's first request passes any gap.
    bool _isRemoveAds = false;
};

State& state() {
    return RunState<State>::Get();
}

// Unix seconds near 1.7 billion lie 128 apart as floats, so the result moves in steps of 128: a
// limit of 60 is met at the first step.
float SecondsSinceInstall() {
    return static_cast<float>(NollexAdsSdk::CurrentTimeSeconds()) - state().timeInstall;
}

// A gap that is just met passes. With the last ad at 100 and a gap of 30, a request at 120 is
// refused and one at 130 is let through.
bool HasGapPassed(float gap) {
    const float sinceLastAd = static_cast<float>(Clock::unscaledTime()) - state().s_lastTimeShowInter;
    if (sinceLastAd < gap) {
        Log::Info("Interstitial not show: Time diff to last interstitial show time is not enough {}s", sinceLastAd);
    }
    return sinceLastAd >= gap;
}

void BeginShow(const std::string& eventName, const std::string& placement) {
    FirebaseManager::Log(eventName);
    // The placement "shop" gives both "ad_interstitial_show", which counts all places together,
    // and "ad_interstitial_show_shop".
    FirebaseManager::Log(eventName + "_" + placement);
    state().NoteFullScreenAd();
}

}  // namespace

void NollexAdsSdk::Init() {
    constexpr const char* kInstallKey = "pref_time_install";

    Log::Info("NollexAdsSdk Init");
    state().timeInstall = Preferences::GetFloat(kInstallKey, 0.f);
    // Zero means that nothing was stored. The time is written on that first start only, and later
    // runs read it back.
    if (state().timeInstall == 0.f) {
        state().timeInstall = static_cast<float>(CurrentTimeSeconds());
        Preferences::SetFloat(kInstallKey, state().timeInstall);
    }
    state().s_adsManager = std::make_unique<AdsAdmob>();
    SceneObject::Create("NollexAppOpen")->AddComponent<NollexAppOpenManager>();
}

bool& NollexAdsSdk::freeAds() {
    return state().freeAds;
}

float NollexAdsSdk::timeInstall() {
    return state().timeInstall;
}

// Changes the flag only. A banner already on screen stays until `HideBanner` is called.
void NollexAdsSdk::SetRemoveAds(bool removeAds) {
    state()._isRemoveAds = removeAds;
}

bool NollexAdsSdk::ShowInterstitial(const std::string& placement) {
    // Comes before the other checks, so free mode answers true even when ads are removed or too
    // recent.
    if (freeAds()) {
        return true;
    }
    if (state()._isRemoveAds || !IsInterstitialOKToShow() || !IsInterstitialReady()) {
        return false;
    }
    BeginShow("ad_interstitial_show", placement);
    // The callback stamps the time again when the ad is over. The return below only says that the
    // show was handed on.
    state().s_adsManager->ShowInterstitial({&state(), &State::NoteFullScreenAd});
    return true;
}

bool NollexAdsSdk::IsInterstitialOKToShow() {
    const RemoteConfig& config = RemoteConfig::CONFIG();
    // The install time is checked first, so the gap check and its log line are skipped for a new
    // player.
    return SecondsSinceInstall() >= config.GetTimeStartToShowInterstitial() &&
           HasGapPassed(config.GetTimeBetweenShowInterstitial());
}

bool NollexAdsSdk::IsInterstitialReady() {
    return state().s_adsManager && state().s_adsManager->IsInterstitialReady();
}

void NollexAdsSdk::ShowRewarded(Callback<bool> onReward, const std::string& placement) {
    if (freeAds() || !IsRewardedReady()) {
        onReward(freeAds());
        return;
    }
    BeginShow("ad_rewarded_show", placement);
    // Captures copies, because the ad ends long after this call has returned. The reward is handed
    // out before the second stamp.
    const auto onEnd = [onReward, placement](bool isEarned) {
        FirebaseManager::Log((isEarned ? "ad_rewarded_complete_" : "ad_rewarded_fail_") + placement);
        onReward(isEarned);
        state().NoteFullScreenAd();
    };
    state().s_adsManager->ShowRewarded({&state(), onEnd});
}

bool NollexAdsSdk::IsRewardedReady() {
    return state().s_adsManager && state().s_adsManager->IsRewardedReady();
}

void NollexAdsSdk::ShowAppOpen(Callback<> actionComplete) {
    // Uses the fixed gap of 30, not the remote one for interstitials. A rewarded ad that ended 20
    // seconds ago therefore still holds this one back.
    if (SecondsSinceInstall() < RemoteConfig::CONFIG().GetTimeStartToShowAppOpen() || !HasGapPassed(kAppOpenGap)) {
        actionComplete();
        return;
    }
    state().NoteFullScreenAd();
    const auto onEnd = [actionComplete] {
        actionComplete();
        state().NoteFullScreenAd();
    };
    if (state().s_adsManager) {
        state().s_adsManager->ShowAppOpen({&state(), onEnd});
    } else {
        onEnd();  // Whoever waits for the ad to end would otherwise wait for ever.
    }
}

void NollexAdsSdk::ShowBanner(AdsViewPosition position) {
    if (state().s_adsManager && !freeAds() && IsBannerOKToShow()) {
        // Placed before it is shown, so that the banner does not appear in one spot and then jump.
        state().s_adsManager->SetBannerPosition(position);
        state().s_adsManager->ShowBanner(position);
    }
}

bool NollexAdsSdk::IsBannerOKToShow() {
    return !state()._isRemoveAds && SecondsSinceInstall() >= RemoteConfig::CONFIG().GetTimeStartToShowBanner();
}

void NollexAdsSdk::HideBanner() {
    if (state().s_adsManager) {
        state().s_adsManager->HideBanner();
    }
}

void NollexAdsSdk::SetBannerPosition(AdsViewPosition position) {
    if (state().s_adsManager) {
        state().s_adsManager->SetBannerPosition(position);
    }
}

Vector2 NollexAdsSdk::GetBannerSize() {
    return state().s_adsManager ? state().s_adsManager->GetBannerSize() : Vector2{};
}

}  // namespace Nollex
