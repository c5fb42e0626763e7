/*
 * Lets the player watch a rewarded ad for another life, or decline. Both endings report through
 * `_onRevive` and then close the view, while an ad that earns nothing changes nothing.
 */
#include "game/Scripts/Logic/Result/ResultRevive.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "wendle/Runtime/Views/View.h"

namespace Game {

using namespace Platform;

const Registration<ResultRevive> kRegistration;

void ResultRevive::Describe(Fields<ResultRevive>& fields) {
    fields.Base<ResultScreen>();
    fields.Add("_btnRevive", &ResultRevive::_btnRevive);
    fields.Add("_btnCancel", &ResultRevive::_btnCancel);
    fields.Add("_adsPlacementRevive", &ResultRevive::_adsPlacementRevive);
    fields.Add("_adsPlacementCancel", &ResultRevive::_adsPlacementCancel);
}

// Has to run before a button is used, because both endings call `_onRevive`.
void ResultRevive::Construct(AdsPlacement adsPlacementRevive, AdsPlacement adsPlacementCancel,
                             Callback<bool> onRevive) {
    _adsPlacementRevive = adsPlacementRevive;
    _adsPlacementCancel = adsPlacementCancel;
    _onRevive = std::move(onRevive);
}

void ResultRevive::OnStart() {
    ResultScreen::OnStart();
    _view = GetComponent<Wendle::View>();
    _btnRevive->onClick().Add(this, &ResultRevive::BtnRevive_OnClick);
    _btnCancel->onClick().Add(this, &ResultRevive::BtnCancel_OnClick);
}

void ResultRevive::BtnRevive_OnClick() {
    AdsHelper::ShowRewarded({this, &ResultRevive::OnReward}, _adsPlacementRevive);
}

void ResultRevive::BtnCancel_OnClick() {
    // `RoundResult` answers false with a scene reload, so that request goes out before the one for
    // the ad.
    _onRevive(false);
    AdsHelper::ShowInterstitial(_adsPlacementCancel);
    _view->Close();
}

// On false the screen stays as it is, so the player can try the ad again or cancel.
void ResultRevive::OnReward(bool isEarned) {
    if (isEarned) {
        _onRevive(true);
        _view->Close();
    }
}

}  // namespace Game
