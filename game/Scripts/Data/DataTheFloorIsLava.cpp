/*
 * Registers progress in the lava levels as a saved block, with one record for each level name and
 * a count of wins.
 */
#include "game/Scripts/Data/DataTheFloorIsLava.h"

#include "game/Scripts/Data/SavedValues.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataTheFloorIsLava> kRegistration;

void DataTheFloorIsLava::Describe(Fields<DataTheFloorIsLava>& fields) {
    fields.Add("_levelData", &DataTheFloorIsLava::_levelData);
    fields.Add("_winCount", &DataTheFloorIsLava::_winCount);
}

TheFloorIsLava_LevelData& DataTheFloorIsLava::GetLevelData(const std::string& levelName) {
    // Asking for an unknown name inserts a record, so even a read can grow the map.
    return SavedValues::RecordOf(instance()->_levelData, levelName);
}

void DataTheFloorIsLava::Init() {
    WDataBlock::Init();
    SavedValues::MendCount(_winCount);
}

}  // namespace Game
