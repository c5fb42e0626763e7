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

}  // namespace

AdsAdmob::AdsAdmob()
    : _interstitialAd(AdFormat::Interstitial, NollexSettings::current().INTERSTITIAL, LogRevenue),
      _rewardedAd(AdFormat::Rewarded, NollexSettings::current().REWARDED, LogRevenue),
      _appOpenAd(AdFormat::AppOpen, NollexSettings::current().APPOPEN, LogRevenue) {
    Platform::Log::Info("AdsAdmob Init");
    FirebaseManager::firebaseInitialized();  // `LogRevenue` asks from another thread, which must not be the first to.
    Consent().Update(OnMainThread(Ref(this), &AdsAdmob::OnConsentInfoUpdated));
}

void AdsAdmob::ShowBanner(AdsViewPosition) {
    if (!_banner && Consent().canRequestAds()) {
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
    const double amount = static_cast<float>(adValue.micros) / 1e6f;
    FirebaseManager::Send("ad_impression",
                          {{"ad_platform", "Admob"}, {"value", amount}, {"currency", adValue.currency}});
}

#ifndef NDEBUG
void AdsAdmob::Log(const std::string& message) {
    Platform::Log::Info("{}", message);
}

void AdsAdmob::LogWarning(const std::string& message) {
    Platform::Log::Warning("AdsAdmob: {}", message);
}
#endif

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
        Tweens::After(FullScreenAdSlot::kAnswerDelay, {this, &AdsAdmob::InitNetwork}).Unscaled();
    }
}

void AdsAdmob::InitNetwork() {
    Services::current().ads->Initialize(OnMainThread(Ref(this), &AdsAdmob::OnAdsInitComplete));
}

void AdsAdmob::OnAdsInitComplete(const IAdNetwork::Status& status) {
    Platform::Log::Info("Admod Init Status={}", status.text);
    for (const auto& [adapter, isReady] : status.adaptersReady) {
        Platform::Log::Info("{}{}", adapter, isReady ? " is initialized." : " not ready.");
    }
    InitMobileAds();
}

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
    _banner.reset();
    _banner = Services::current().ads->CreateBanner(unit, isCollapsible ? BannerSize::Standard : BannerSize::Adaptive,
                                                    s_bannerPosition);
    _banner->Listen({.loaded = OnMainThread(Ref(this), &AdsAdmob::Banner_OnAdLoaded), .paid = LogRevenue});

    IBanner::Extras extras;
    if (isCollapsible) {
        extras["collapsible"] = s_bannerPosition == AdsBannerPosition::Top ? "top" : "bottom";
    }
    _banner->Load(extras);
}

}  // namespace Nollex
