/*
 * Joins the game's ad calls to the ad network. Construction starts a chain of answers: consent
 * update, consent form, network start, then the first loads; when a consent step reports an error
 * but ads may still be requested, the chain goes straight to the loads. Each full-screen format
 * has a slot that loads and shows its ads and reports back here, where the caller's callback waits
 * in a member until the ad has closed or failed. The banner has no slot and is created, placed and
 * hidden directly.
 */
#include "nollex/Ads/AdsAdmob.h"

#include "nollex/Ads/OnMainThread.h"
#include "nollex/Analytic/FirebaseManager.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "nollex/NollexSettings.h"
#include "platform/core/Log.h"
#include "platform/services/Consent.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace Nollex {

using namespace Platform;

namespace {

IConsent& Consent() {
    return *Services::current().consent;
}

// The callback is stored only after the show has begun. That works because the slot reports in a
// later frame; a report made inside `TryShow` would find nothing stored yet. When no ad is ready,
// the member stays untouched and the caller is answered at once.
void ShowOrReport(FullScreenAdSlot& slot, Callback<> onClosed, Callback<>& pending) {
    if (slot.TryShow()) {
        pending = std::move(onClosed);
    } else {
        onClosed();
    }
}

}  // namespace

AdsAdmob::AdsAdmob()
    : _interstitialAd(AdFormat::Interstitial, NollexSettings::current().INTERSTITIAL,
                      {.closed = {this, &AdsAdmob::OnInterstitialClosed},
                       .showFailed = {this, &AdsAdmob::OnInterstitialShowFailed},
                       .paid = LogRevenue}),
      _rewardedAd(AdFormat::Rewarded, NollexSettings::current().REWARDED,
                  {.closed = {this, &AdsAdmob::OnRewardedClosed},
                   .showFailed = {this, &AdsAdmob::OnRewardedShowFailed},
                   .impression = {this, &AdsAdmob::OnRewardedImpression},
                   .paid = LogRevenue}),
      _appOpenAd(AdFormat::AppOpen, NollexSettings::current().APPOPEN,
                 {.closed = {this, &AdsAdmob::OnAppOpenClosed},
                  .showFailed = {this, &AdsAdmob::OnAppOpenShowFailed},
                  .paid = LogRevenue}) {
    Platform::Log::Info("AdsAdmob Init");
    FirebaseManager::firebaseInitialized();  // `LogRevenue` asks from another thread, which must not be the first to.
    // The `Ref` lets an answer that arrives after this object has gone be dropped instead of
    // reaching a dead target.
    Consent().Update(OnMainThread(Ref(this), &AdsAdmob::OnConsentInfoUpdated));
}

void AdsAdmob::ShowAppOpen(Callback<> onClosed) {
    ShowOrReport(_appOpenAd, std::move(onClosed), _onAppOpenClosed);
}

void AdsAdmob::ShowInterstitial(Callback<> onClosed) {
    ShowOrReport(_interstitialAd, std::move(onClosed), _onInterstitialClosed);
}

void AdsAdmob::ShowRewarded(Callback<bool> onReward) {
    if (_rewardedAd.TryShow()) {
        _onRewardedClosed = std::move(onReward);
        // `OnRewardedImpression` sets this and `OnRewardedClosed` hands it to the caller, so a
        // true left from the ad before would pay for one that was not seen.
        _rewarded = false;
    } else {
        onReward(false);
    }
}

void AdsAdmob::ShowBanner(AdsViewPosition) {
    if (!_banner && Consent().canRequestAds()) {
        // Makes up for a banner that the first loads have not created yet. It can still be null
        // afterwards, when the settings name no banner unit, hence the second check.
        LoadBanner();
    }
    if (_banner) {
        _banner->Show();
    }
}

void AdsAdmob::SetBannerPosition(AdsViewPosition position) {
    if (_banner) {
        _banner->SetPlace(ConvertBannerPosition(position));
    }
}

void AdsAdmob::HideBanner() {
    if (_banner) {
        _banner->Hide();
    }
}

Vector2 AdsAdmob::GetBannerSize() const {
    return _banner ? _banner->sizeInPixels() : Vector2{};
}

// The three middle positions share one place. The default serves `BottomCenter` and also catches a
// value outside the enum.
AdsBannerPosition AdsAdmob::ConvertBannerPosition(AdsViewPosition position) {
    switch (position) {
        case AdsViewPosition::TopLeft:
            return AdsBannerPosition::TopLeft;
        case AdsViewPosition::TopCenter:
            return AdsBannerPosition::Top;
        case AdsViewPosition::TopRight:
            return AdsBannerPosition::TopRight;
        case AdsViewPosition::Centered:
        case AdsViewPosition::CenterLeft:
        case AdsViewPosition::CenterRight:
            return AdsBannerPosition::Center;
        case AdsViewPosition::BottomLeft:
            return AdsBannerPosition::BottomLeft;
        case AdsViewPosition::BottomRight:
            return AdsBannerPosition::BottomRight;
        default:
            return AdsBannerPosition::Bottom;
    }
}

void AdsAdmob::LogRevenue(const AdValue& adValue) {
    // Micros are millionths of the currency unit, so 12500 is reported as 0.0125. The division is
    // done in floats, which leaves about seven significant digits.
    const double amount = static_cast<float>(adValue.micros) / 1e6f;
    FirebaseManager::Send("ad_impression",
                          {{"ad_platform", "Admob"}, {"value", amount}, {"currency", adValue.currency}});
}

void AdsAdmob::Log([[maybe_unused]] const std::string& message) {
#ifndef NDEBUG
    Platform::Log::Info("{}", message);
#endif
}

void AdsAdmob::LogWarning([[maybe_unused]] const std::string& message) {
#ifndef NDEBUG
    Platform::Log::Warning("AdsAdmob: {0}", message);
#endif
}

void AdsAdmob::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    Platform::Log::Info("Consent updated, error: \"{}\"", error.value_or(""));
    if (!error) {
        Consent().ShowFormIfRequired(OnMainThread(Ref(this), &AdsAdmob::OnConsentFormAnswered));
    } else if (Consent().canRequestAds()) {
        InitMobileAds();
    }
}

void AdsAdmob::OnConsentFormAnswered(const std::optional<std::string>& error) {
    if (!Consent().canRequestAds()) {
        return;
    }
    if (error) {
        InitMobileAds();
    } else {
        // Unscaled, so that the network also starts while the game's time is stopped.
        Tweens::After(FullScreenAdSlot::kAnswerDelay, {this, &AdsAdmob::InitNetwork}).Unscaled();
    }
}

void AdsAdmob::InitNetwork() {
    Services::current().ads->Initialize(OnMainThread(Ref(this), &AdsAdmob::OnAdsInitComplete));
}

// Adapter readiness is only logged. Loading goes on even if some of them are not ready.
void AdsAdmob::OnAdsInitComplete(const IAdNetwork::Status& status) {
    Platform::Log::Info("Admod Init Status={}", status.text);
    for (const auto& [adapter, isReady] : status.adaptersReady) {
        Platform::Log::Info("{}{}", adapter, isReady ? " is initialized." : " not ready.");
    }
    InitMobileAds();
}

// The normal path and both error paths meet here. The loads are posted to the main thread instead
// of being run inside the answer.
void AdsAdmob::InitMobileAds() {
    Platform::Log::Info("InitMobileAds");
    MainThread::Post(Callback<>{this, &AdsAdmob::LoadAll});
}

void AdsAdmob::LoadAll() {
    Platform::Log::Info("Loading the first ads");
    LoadInterstitial();
    LoadRewarded();
    LoadBanner();
    LoadAppOpen();
}

void AdsAdmob::LoadBanner() {
    const std::string& unit = NollexSettings::current().BANNER;
    if (unit.empty()) {
        return;
    }
    const bool isCollapsible = RemoteConfig::CONFIG().useBannerCollapsible;
    // Destroys the old banner before the new one is created. The assignment alone would do it
    // afterwards, and two would exist for a moment.
    _banner.reset();
    _banner = Services::current().ads->CreateBanner(unit, isCollapsible ? BannerSize::Standard : BannerSize::Adaptive,
                                                    s_bannerPosition);
    // Handlers are attached before `Load`, so that no answer can come ahead of them.
    _banner->Listen({.loaded = OnMainThread(Ref(this), &AdsAdmob::Banner_OnAdLoaded), .paid = LogRevenue});

    IBanner::Extras extras;
    if (isCollapsible) {
        // Has to name the edge at which the banner is created. With the present constant that is
        // "bottom".
        extras["collapsible"] = s_bannerPosition == AdsBannerPosition::Top ? "top" : "bottom";
    }
    _banner->Load(extras);
}

}  // namespace Nollex
