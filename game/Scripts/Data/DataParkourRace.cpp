/*
 * Registers race progress as a saved block; Init clamps the level index to 0 through 1,000,000, so
 * -1 becomes 0.
 */
#include "game/Scripts/Data/DataParkourRace.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataParkourRace> kRegistration;

void DataParkourRace::Describe(Fields<DataParkourRace>& fields) {
    fields.Add("_levelIndex", &DataParkourRace::_levelIndex);
}

void DataParkourRace::Init() {
    WDataBlock::Init();
    SavedValues::MendCount(_levelIndex);
}

}  // namespace Game
