/*
 * Registers the course's progress as a saved block. Init sets a missing checkpoint index to -1 and
 * clamps a stored one to -1 through 1,000,000.
 */
#include "game/Scripts/Data/DataEasyObby.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataEasyObby> kRegistration;

void DataEasyObby::Describe(Fields<DataEasyObby>& fields) {
    fields.Add("_checkpointIndex", &DataEasyObby::_checkpointIndex);
}

void DataEasyObby::Init() {
    WDataBlock::Init();
    SavedValues::MendCheckpoint(_checkpointIndex);
}

}  // namespace Game
