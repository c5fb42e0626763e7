/*
 * Registers arena progress as a saved block and lists its fields. Init clamps both counts to 0
 * through 1,000,000, while the tutorial flag is kept as it was loaded.
 */
#include "game/Scripts/Data/DataParrix.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataParrix> kRegistration;

void DataParrix::Describe(Fields<DataParrix>& fields) {
    fields.Add("_levelIndex", &DataParrix::_levelIndex);
    fields.Add("_loseCount", &DataParrix::_loseCount);
    fields.Add("_tutorialCompleted", &DataParrix::_tutorialCompleted);
}

void DataParrix::Init() {
    WDataBlock::Init();
    SavedValues::MendCount(_levelIndex);
    SavedValues::MendCount(_loseCount);
}

}  // namespace Game
