/*
 * Registers the tower's progress as a saved block and lists its fields. Init repairs the
 * checkpoint index and leaves the other fields as they are.
 */
#include "game/Scripts/Data/DataAscendo.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataAscendo> kRegistration;

void DataAscendo::Describe(Fields<DataAscendo>& fields) {
    fields.Add("_playerPosition", &DataAscendo::_playerPosition);
    fields.Add("_playerRotation", &DataAscendo::_playerRotation);
    fields.Add("_checkpointIndex", &DataAscendo::_checkpointIndex);
    fields.Add("_checkpointPenalty", &DataAscendo::_checkpointPenalty);
}

void DataAscendo::Init() {
    WDataBlock::Init();
    // A missing index or one of -7 becomes -1, and 2,000,000 becomes 1,000,000.
    SavedValues::MendCheckpoint(_checkpointIndex);
}

}  // namespace Game
