/*
 * Registers the block with the visit count and the rating prompt's state, and lists its fields.
 */
#include "game/Scripts/Data/DataMaster.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataMaster> kRegistration;

void DataMaster::Describe(Fields<DataMaster>& fields) {
    fields.Add("_playCount", &DataMaster::_playCount);
    fields.Add("_ratingDone", &DataMaster::_ratingDone);
    fields.Add("_ratingShowCount", &DataMaster::_ratingShowCount);
}

void DataMaster::Init() {
    WDataBlock::Init();
    // Clamps to 0 through 1,000,000, so -3 becomes 0; the flag needs no repair, as either value
    // makes sense.
    SavedValues::MendCount(_playCount);
    SavedValues::MendCount(_ratingShowCount);
}

}  // namespace Game
