/*
 * Stops game time while the offer is open and turns its outcome into one event. The cancel button,
 * an earned ad and the countdown all end by closing the view, and the end of that closing raises
 * eventRevive with _isRevive.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Revive.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Revive_Countdown.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "wendle/Runtime/Views/View.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Ascendo_Revive> kRegistration;

void Ascendo_Revive::Describe(Fields<Ascendo_Revive>& fields) {
    fields.Add("_btnRevive", &Ascendo_Revive::_btnRevive);
    fields.Add("_btnCancel", &Ascendo_Revive::_btnCancel);
}

void Ascendo_Revive::OnStart() {
    _view = GetComponent<View>();
    _countdown = GetComponent<Ascendo_Revive_Countdown>();
    _view->onCloseEnd().Add(this, &Ascendo_Revive::View_OnCloseEnd);
    _btnRevive->onClick().Add(this, &Ascendo_Revive::BtnRevive_OnClick);
    _btnCancel->onClick().Add(this, &Ascendo_Revive::BtnCancel_OnClick);
    Clock::SetTimeScale(0.f);
}

void Ascendo_Revive::OnDestroy() {
    // Done here and not in the button handlers, so that time runs again whichever way the view was
    // closed.
    Clock::SetTimeScale(1.f);
}

void Ascendo_Revive::BtnRevive_OnClick() {
    // Otherwise the count could close the view during the ad and report false before the reward
    // arrives. If the ad earns nothing, the view stays open without a count.
    _countdown->Stop();
    const auto onReward = [this](bool isSuccess) {
        if (isSuccess) {
            // Must come before the closing, whose end reads it.
            _isRevive = true;
            _view->Close();
        }
    };
    AdsHelper::ShowRewarded({this, onReward}, AdsPlacement::Ascendo_Revive_OK);
}

void Ascendo_Revive::BtnCancel_OnClick() {
    AdsHelper::ShowInterstitial(AdsPlacement::Ascendo_Revive_Cancel);
    _view->Close();
}

}  // namespace Game
