/*
 * Wires the two buttons of the loss screen, each with its own ad placement. Retry reloads the
 * scene, and home goes through the route in `ResultScreen`.
 */
#include "game/Scripts/Logic/Result/ResultLose.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/View.h"

namespace Game {

using namespace Platform;

const Registration<ResultLose> kRegistration;

void ResultLose::Describe(Fields<ResultLose>& fields) {
    fields.Base<ResultScreen>();
    fields.Add("_btnRetry", &ResultLose::_btnRetry);
    fields.Add("_btnHome", &ResultLose::_btnHome);
    fields.Add("_adsPlacementRetry", &ResultLose::_adsPlacementRetry);
    fields.Add("_adsPlacementHome", &ResultLose::_adsPlacementHome);
}

// Overwrites the placements that came from the fields. They are read at the click, so this may run
// before or after `OnStart`.
void ResultLose::Construct(AdsPlacement adsPlacementRetry, AdsPlacement adsPlacementHome) {
    _adsPlacementRetry = adsPlacementRetry;
    _adsPlacementHome = adsPlacementHome;
}

void ResultLose::OnStart() {
    ResultScreen::OnStart();
    _view = GetComponent<Wendle::View>();
    _btnRetry->onClick().Add(this, &ResultLose::BtnRetry_OnClick);
    _btnHome->onClick().Add(this, &ResultLose::BtnHome_OnClick);
}

void ResultLose::BtnRetry_OnClick() {
    // The reload follows this call directly and does not depend on any result from the ad.
    AdsHelper::ShowInterstitial(_adsPlacementRetry);
    Wendle::SceneLoaderHelper::Reload();
}

}  // namespace Game
