/*
 * Handles the two answers of a rating prompt: a good one is recorded and opens the store page, a
 * bad one just closes the view.
 */
#include "game/Scripts/Logic/Home/Rating.h"

#include "game/Scripts/Data/DataMaster.h"
#include "platform/device/Application.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Rating> kRegistration;

void Rating::Describe(Fields<Rating>& fields) {
    fields.Add("_btnRateGood", &Rating::_btnRateGood);
    fields.Add("_btnRateBad", &Rating::_btnRateBad);
}

void Rating::OnStart() {
    _view = GetComponent<View>();
    _btnRateGood->onClick().Add(this, &Rating::BtnRateGood_OnClick);
    _btnRateBad->onClick().Add(this, &Rating::BtnRateBad_OnClick);
}

// Regaining focus before a good answer leaves the prompt open.
void Rating::OnFocus(bool hasFocus) {
    // Back from the store.
    if (hasFocus && _isRated) {
        _view->Close();
    }
}

void Rating::BtnRateGood_OnClick() {
    // Set before the store opens, because the view is closed only when focus returns with this
    // flag up.
    _isRated = true;
    DataMaster::SetRatingDone(true);
    Application::OpenStorePage();
}

void Rating::BtnRateBad_OnClick() {
    _view->Close();
}

}  // namespace Game
