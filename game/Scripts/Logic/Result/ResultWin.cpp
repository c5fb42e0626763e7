/*
 * Wires the win screen's buttons. Home uses the shared route, while continue asks for an
 * interstitial and then hands over to the callback given in `Construct`.
 */
#include "game/Scripts/Logic/Result/ResultWin.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Game {

using namespace Platform;

const Registration<ResultWin> kRegistration;

void ResultWin::Describe(Fields<ResultWin>& fields) {
    fields.Base<ResultScreen>();
    fields.Add("_btnContinue", &ResultWin::_btnContinue);
    fields.Add("_btnHome", &ResultWin::_btnHome);
    fields.Add("_adsPlacementContinue", &ResultWin::_adsPlacementContinue);
    fields.Add("_adsPlacementHome", &ResultWin::_adsPlacementHome);
}

// Has to run before continue is pressed, since the click calls `_onContinue`.
void ResultWin::Construct(AdsPlacement adsPlacementContinue, AdsPlacement adsPlacementHome, Callback<> onContinue) {
    _adsPlacementContinue = adsPlacementContinue;
    _adsPlacementHome = adsPlacementHome;
    _onContinue = std::move(onContinue);
}

void ResultWin::OnStart() {
    ResultScreen::OnStart();
    _btnContinue->onClick().Add(this, &ResultWin::BtnContinue_OnClick);
    _btnHome->onClick().Add(this, &ResultWin::BtnHome_OnClick);
}

void ResultWin::BtnContinue_OnClick() {
    AdsHelper::ShowInterstitial(_adsPlacementContinue);
    // The screen does not close itself, so leaving it is up to this callback; `RoundResult` passes
    // a scene reload.
    _onContinue();
}

}  // namespace Game
