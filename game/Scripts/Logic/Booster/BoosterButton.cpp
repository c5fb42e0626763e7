/*
 * Carries a booster from the ad to its end. An earned reward posts Event_Booster as active and
 * starts the fill tween, and the end of that tween posts it as inactive. The tween is therefore
 * the booster's clock as well as its display.
 */
#include "game/Scripts/Logic/Booster/BoosterButton.h"

#include "game/Scripts/Event/Booster/Event_Booster.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<BoosterButton> kRegistration;

void BoosterButton::Describe(Fields<BoosterButton>& fields) {
    fields.Add("_objAds", &BoosterButton::_objAds);
    fields.Add("_imgFill", &BoosterButton::_imgFill);
    fields.Add("_config", &BoosterButton::_config);
    fields.Add("_adsPlacement", &BoosterButton::_adsPlacement);
}

void BoosterButton::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    // The ad object is hidden while the booster runs, so its active state doubles as the test that
    // the booster can be had. A click during the run shows no ad.
    if (_objAds->activeSelf()) {
        AdsHelper::ShowRewarded({this, &BoosterButton::OnReward}, _adsPlacement);
    }
}

void BoosterButton::OnWake() {
    UIButtonBase::OnWake();
    StaticBus<Event_Booster>::Subscribe(this, &BoosterButton::StaticBus_Booster);
}

void BoosterButton::OnDestroy() {
    StaticBus<Event_Booster>::Unsubscribe(this, &BoosterButton::StaticBus_Booster);
    _tween.Kill();
}

void BoosterButton::StaticBus_Booster(const Event_Booster* message) {
    // Hidden only when another booster begins; the end of whichever booster ran shows it again.
    // The subscription lasts from wake to destroy and does not depend on being active, because a
    // hidden button must still hear that end.
    sceneObject()->SetActive(!message->isActive || message->config == _config);
}

void BoosterButton::OnReward(bool isEarned) {
    if (!isEarned) {
        return;
    }
    StaticBus<Event_Booster>::Post({_config, true});
    _objAds->SetActive(false);
    _imgFill->sceneObject()->SetActive(true);
    _tween.Kill();
    _tween = UiTweens::Fill(_imgFill, 0.f, _config->duration()).From(1.f).OnComplete({this, &BoosterButton::OnTimeUp});
}

void BoosterButton::OnTimeUp() {
    ResetGUI();
    StaticBus<Event_Booster>::Post({_config, false});
}

void BoosterButton::ResetGUI() {
    _objAds->SetActive(true);
    _imgFill->sceneObject()->SetActive(false);
}

}  // namespace Game
