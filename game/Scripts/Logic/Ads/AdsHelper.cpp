#include "game/Scripts/Logic/Ads/AdsHelper.h"

#include "game/Scripts/Factory/FactoryTemplate.h"
#include "game/Scripts/Logic/UI/UINotificationText.h"
#include "nollex/Ads/NollexAdsSdk.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/core/Text.h"
#include "platform/fields/EnumNames.h"
#include "platform/flow/Wait.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using Nollex::NollexAdsSdk;

namespace {

constexpr float kBreakNoticeSeconds = 2.f;

std::string TextOf(AdsPlacement placement) {
    return ToLower(NameOf(placement));
}

Flow<> RunBreak(AdsPlacement placement) {
    if (!AdsHelper::IsInterstitialOKToShow()) {
        co_return;
    }
    if (Nollex::RemoteConfig::CONFIG().adsBreakEnable) {
        const Ref<Wendle::View> notice = co_await Wendle::ViewHelper::PushAsync(FactoryTemplate::adsBreakPopup());
        if (!notice) {
            co_return;
        }
        co_await Seconds(kBreakNoticeSeconds);
        if (notice) {  // A scene change closes every view.
            notice->Close();
        }
    }
    AdsHelper::ShowInterstitial(placement);
}

}  // namespace

void AdsHelper::ShowBanner() {
    NollexAdsSdk::ShowBanner(Nollex::AdsViewPosition::BottomCenter);
}

void AdsHelper::HideBanner() {
    NollexAdsSdk::HideBanner();
}

void AdsHelper::ShowInterstitial(AdsPlacement placement) {
    ShowInterstitial(TextOf(placement));
}

void AdsHelper::ShowInterstitial(const std::string& placement) {
    NollexAdsSdk::ShowInterstitial(placement);
}

void AdsHelper::ShowInterstitialBreak(AdsPlacement placement) {
    RunBreak(placement).Forget();
}

void AdsHelper::ShowRewarded(Callback<bool> onReward, AdsPlacement placement) {
    if (NollexAdsSdk::IsRewardedReady()) {
        NollexAdsSdk::ShowRewarded(std::move(onReward), TextOf(placement));
    } else {
        UINotificationText::Push("No ads available at the moment, try again later!");
        onReward(false);
    }
}

bool AdsHelper::IsInterstitialOKToShow() {
    return NollexAdsSdk::IsInterstitialReady();
}

}  // namespace Game
