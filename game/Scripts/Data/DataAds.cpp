/*
 * Registers the ad switches as a saved block, lists its fields and has Init supply those that are
 * absent.
 */
#include "game/Scripts/Data/DataAds.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataAds> kRegistration;

void DataAds::Describe(Fields<DataAds>& fields) {
    fields.Add("_rewardEnabled", &DataAds::_rewardEnabled);
    fields.Add("_interEnabled", &DataAds::_interEnabled);
    fields.Add("_bannerEnabled", &DataAds::_bannerEnabled);
}

void DataAds::Init() {
    WDataBlock::Init();
    // The test is for a missing object, not for false, so a switch stored as off stays off.
    SavedValues::FillIfMissing(_rewardEnabled, true);
    SavedValues::FillIfMissing(_interEnabled, true);
    SavedValues::FillIfMissing(_bannerEnabled, true);
}

}  // namespace Game
