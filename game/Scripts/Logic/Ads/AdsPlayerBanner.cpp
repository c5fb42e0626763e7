/*
 * Shows or hides the banner from two conditions, the scene's own flag and the player's stored
 * setting. They are weighed once when the scene starts and again at each change of the setting.
 */
#include "game/Scripts/Logic/Ads/AdsPlayerBanner.h"

#include "game/Scripts/Data/DataAds.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"

namespace Game {

const Platform::Registration<AdsPlayerBanner> kRegistration;

void AdsPlayerBanner::Describe(Platform::Fields<AdsPlayerBanner>& fields) {
    fields.Add("_isShow", &AdsPlayerBanner::_isShow);
}

void AdsPlayerBanner::OnWake() {
    DataAds::bannerEnabled().eventValueChanged.Add(this, &AdsPlayerBanner::UpdateBanner);
}

void AdsPlayerBanner::OnDestroy() {
    // Matches the Add in OnWake by object and method, so that a later change of the setting does
    // not call a destroyed component.
    DataAds::bannerEnabled().eventValueChanged.Remove(this, &AdsPlayerBanner::UpdateBanner);
}

void AdsPlayerBanner::UpdateBanner() {
    if (_isShow && DataAds::bannerEnabled().value()) {
        AdsHelper::ShowBanner();
    } else {
        AdsHelper::HideBanner();
    }
}

}  // namespace Game
