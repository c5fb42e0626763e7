/*
 * Declares the saved race progress, read and written through one shared instance.
 */
#pragma once

#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// Progress in the races.
class DataParkourRace final : public Wendle::WDataBlock<DataParkourRace> {
public:
    static void Describe(Platform::Fields<DataParkourRace>& fields);

    static int levelIndex() { return instance()->_levelIndex; }
    // Not clamped here; Init limits the range of a loaded value.
    static void SetLevelIndex(int value) { instance()->_levelIndex = value; }

    void Init() override;

private:
    int _levelIndex = 0;  ///< Races won.
};

}  // namespace Game
