/*
 * Adds a request for an interstitial to the click of the base button, using the placement set in
 * the button's fields.
 */
#include "game/Scripts/Logic/Ads/UIButtonAdsInterstitial.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"

namespace Game {

const Platform::Registration<UIButtonAdsInterstitial> kRegistration;

void UIButtonAdsInterstitial::Describe(Platform::Fields<UIButtonAdsInterstitial>& fields) {
    fields.Add("_placement", &UIButtonAdsInterstitial::_placement);
}

void UIButtonAdsInterstitial::Button_OnClick() {
    // The base handles the click first, so its own response does not wait for the ad request.
    UIButtonBase::Button_OnClick();
    AdsHelper::ShowInterstitial(_placement);
}

}  // namespace Game
