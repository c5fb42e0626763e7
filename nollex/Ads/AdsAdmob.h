#pragma once

#include <optional>
#include <utility>

#include "nollex/Ads/FullScreenAdSlot.h"
#include "nollex/Ads/IAdsManager.h"

namespace Nollex {

using AdsBannerPosition = Platform::BannerPlace;

/// The adapter to the platform's ad network. Making it asks for consent; with consent it starts the network and loads
/// one ad of each format, and without it requests nothing in this run. Its state is touched on the main thread only.
class AdsAdmob : public IAdsManager, public Platform::Object {
public:
    AdsAdmob();

    void ShowAppOpen(Platform::Callback<> onClosed) override;
    void ShowInterstitial(Platform::Callback<> onClosed) override;
    void ShowRewarded(Platform::Callback<bool> onReward) override;

    // Each drops the ad that it holds and requests another.
    void LoadInterstitial() { _interstitialAd.Load(); }
    void LoadRewarded() { _rewardedAd.Load(); }
    void LoadAppOpen() { _appOpenAd.Load(); }
    void LoadBanner();

    /// Shows the banner where it is; `SetBannerPosition` moves it.
    void ShowBanner(AdsViewPosition position) override;
    void SetBannerPosition(AdsViewPosition position) override;
    void HideBanner() override;

    // This adapter has no medium rectangle.
    void ShowMREC(AdsViewPosition) override {}
    void HideMREC() override {}

    bool IsRewardedReady() const override { return _rewardedAd.isReady(); }
    bool IsInterstitialReady() const override { return _interstitialAd.isReady(); }
    bool IsBannerReady() const override { return _banner != nullptr; }
    Platform::Vector2 GetBannerSize() const override;

    static AdsBannerPosition ConvertBannerPosition(AdsViewPosition position);

    /// Reports a paid impression to analytics, on whichever thread it arrives.
    static void LogRevenue(const Platform::AdValue& adValue);

    // In a release build these write nothing.
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);

private:
    static constexpr AdsBannerPosition s_bannerPosition = AdsBannerPosition::Bottom;

    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnConsentFormAnswered(const std::optional<std::string>& error);
    void InitNetwork();
    void OnAdsInitComplete(const Platform::IAdNetwork::Status& status);
    void InitMobileAds();
    void LoadAll();

    // A show's callback is taken as it is called, so that it is called once and may ask for the next ad.
    void OnInterstitialClosed() { std::exchange(_onInterstitialClosed, {})(); }
    void OnInterstitialShowFailed() { OnInterstitialClosed(); }
    void OnAppOpenClosed() { std::exchange(_onAppOpenClosed, {})(); }
    void OnAppOpenShowFailed() { OnAppOpenClosed(); }
    void OnRewardedClosed() { std::exchange(_onRewardedClosed, {})(_rewarded); }
    void OnRewardedShowFailed() { std::exchange(_onRewardedClosed, {})(false); }
    void OnRewardedImpression() { _rewarded = true; }
    void Banner_OnAdLoaded() { _onBannerLoaded(); }

    std::unique_ptr<Platform::IBanner> _banner;
    FullScreenAdSlot _interstitialAd;
    FullScreenAdSlot _rewardedAd;
    FullScreenAdSlot _appOpenAd;
    bool _rewarded = false;  ///< Whether the rewarded ad that was shown last has been seen.
    Platform::Callback<> _onInterstitialClosed;
    Platform::Callback<bool> _onRewardedClosed;
    Platform::Callback<> _onAppOpenClosed;
    Platform::Callback<> _onBannerLoaded;
};

}  // namespace Nollex
