/*
 * Declares the saved arena progress, reached through static accessors on one shared instance. The
 * values are plain members with working defaults, so the getters can copy them out without a null
 * check.
 */
#pragma once

#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// Progress in the arena.
class DataParrix final : public Wendle::WDataBlock<DataParrix> {
public:
    static void Describe(Platform::Fields<DataParrix>& fields);

    static int levelIndex() { return instance()->_levelIndex; }
    static void SetLevelIndex(int value) { instance()->_levelIndex = value; }
    static int loseCount() { return instance()->_loseCount; }
    // The setter only stores; the caller has to add a loss or return the count to 0 after a win.
    static void SetLoseCount(int value) { instance()->_loseCount = value; }
    static bool tutorialCompleted() { return instance()->_tutorialCompleted; }
    static void SetTutorialCompleted(bool value) { instance()->_tutorialCompleted = value; }

    void Init() override;

private:
    int _levelIndex = 0;
    int _loseCount = 0;  ///< Losses since the last win.
    bool _tutorialCompleted = false;
};

}  // namespace Game
