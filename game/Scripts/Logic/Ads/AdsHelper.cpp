/*
 * Hands the game's requests for ads to the SDK, turning placements into their analytics names on
 * the way. Banners and plain interstitials go straight through. A break runs as a flow that may
 * show a notice before its interstitial, and a rewarded request is answered at once with a toast
 * and `false` when no ad is ready.
 */
#include "game/Scripts/Logic/Ads/AdsHelper.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

/// Every placement's analytics name, made as the program loads so that asking for an ad builds no string.
const std::vector<std::pair<int, std::string>> kPlacementTexts = [] {
    std::vector<std::pair<int, std::string>> texts;
    for (const EnumName& placement : EnumNames<AdsPlacement>()) {
        // EasyObby_Die, for example, is stored as 108 with "easyobby_die".
        texts.emplace_back(placement.value, ToLower(placement.name));
    }
    return texts;
}();

/// Empty for a value that is no placement, as its name would be.
const std::string& TextOf(AdsPlacement placement) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string kNone;
    const auto found =
        std::ranges::find(kPlacementTexts, static_cast<int>(placement), &std::pair<int, std::string>::first);
    return found == kPlacementTexts.end() ? kNone : found->second;
}

Flow<> RunBreak(AdsPlacement placement) {
    // Asked before the notice goes up, so that play is not interrupted by a notice when no
    // interstitial is ready.
    if (!AdsHelper::IsInterstitialOKToShow()) {
        co_return;
    }
    if (Nollex::RemoteConfig::CONFIG().adsBreakEnable) {
        const Ref<Wendle::View> notice = co_await Wendle::ViewHelper::PushAsync(FactoryTemplate::adsBreakPopup());
        // If the popup could not be shown, the break ends here and the interstitial is skipped
        // with it.
        if (!notice) {
            co_return;
        }
        co_await Seconds(kBreakNoticeSeconds);
        if (notice) {  // A scene change closes every view.
            notice->Close();
        }
    }
    // A notice that vanished during the wait does not stop the ad: this line is reached with the
    // notice closed here, closed earlier or switched off.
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
    // The flow is started without being awaited, so the caller goes on while the notice is still
    // showing.
    RunBreak(placement).Forget();
}

void AdsHelper::ShowRewarded(Callback<bool> onReward, AdsPlacement placement) {
    if (NollexAdsSdk::IsRewardedReady()) {
        // The callback is moved away in this branch alone, which leaves it whole for the call in
        // the other.
        NollexAdsSdk::ShowRewarded(std::move(onReward), TextOf(placement));
    } else {
        UINotificationText::Push("No ads available at the moment, try again later!");
        // Callers get an answer here too, so one that waits for it before going on is not left
        // hanging.
        onReward(false);
    }
}

bool AdsHelper::IsInterstitialOKToShow() {
    return NollexAdsSdk::IsInterstitialReady();
}

}  // namespace Game
