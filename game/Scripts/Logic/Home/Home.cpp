/*
 * Counts each start of the home screen, then decides whether to push the rating view.
 */
#include "game/Scripts/Logic/Home/Home.h"

#include "game/Scripts/Data/DataMaster.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Home> kRegistration;

void Home::Describe(Fields<Home>& fields) {
    fields.Add("_ratingView", &Home::_ratingView);
}

void Home::CheckShowRating() {
    if (Nollex::RemoteConfig::CONFIG().ratingEnabled && DataMaster::playCount() >= 2 && !DataMaster::ratingDone() &&
        DataMaster::ratingShowCount() <= 2) {
        // Counted before the view is pushed, so a view closed without an answer still uses up a
        // try: counts 0, 1 and 2 pass, 3 does not.
        DataMaster::SetRatingShowCount(DataMaster::ratingShowCount() + 1);
        ViewHelper::PushAsync(_ratingView).Forget();
    }
}

void Home::OnStart() {
    // Counted first, so a first visit is checked as 1 and does not ask.
    DataMaster::SetPlayCount(DataMaster::playCount() + 1);
    CheckShowRating();
}

}  // namespace Game
