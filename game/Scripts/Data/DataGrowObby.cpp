/*
 * Registers the saved block for this course, whose Init leaves a checkpoint index that exists and
 * is never below -1 or above 1,000,000.
 */
#include "game/Scripts/Data/DataGrowObby.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataGrowObby> kRegistration;

void DataGrowObby::Describe(Fields<DataGrowObby>& fields) {
    fields.Add("_checkpointIndex", &DataGrowObby::_checkpointIndex);
}

void DataGrowObby::Init() {
    WDataBlock::Init();
    SavedValues::MendCheckpoint(_checkpointIndex);
}

}  // namespace Game
