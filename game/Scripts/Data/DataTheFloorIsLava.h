#pragma once

#include <map>

#include "game/Scripts/Data/TheFloorIsLava_LevelData.h"
#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// Progress in the lava levels.
class DataTheFloorIsLava final : public Wendle::WDataBlock<DataTheFloorIsLava> {
public:
    static void Describe(Platform::Fields<DataTheFloorIsLava>& fields);

    static int winCount() { return instance()->_winCount; }
    static void SetWinCount(int value) { instance()->_winCount = value; }

    /// Adds an uncompleted record when there is none.
    static TheFloorIsLava_LevelData& GetLevelData(const std::string& levelName);

    void Init() override;

private:
    std::map<std::string, std::unique_ptr<TheFloorIsLava_LevelData>> _levelData;  ///< By the level's asset name.
    int _winCount = 0;
};

}  // namespace Game
