/*
 * Declares plain counters and a flag, reached through static accessors on one shared instance, so
 * callers hold no object of their own. To count up, a caller reads the value and sets it one
 * higher.
 */
#pragma once

#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// Visits to the home screen, and the rating prompt.
class DataMaster final : public Wendle::WDataBlock<DataMaster> {
public:
    static void Describe(Platform::Fields<DataMaster>& fields);

    static int playCount() { return instance()->_playCount; }
    // Stored as given; the limits on both counts are applied in Init, not in the setters.
    static void SetPlayCount(int value) { instance()->_playCount = value; }
    static bool ratingDone() { return instance()->_ratingDone; }
    static void SetRatingDone(bool value) { instance()->_ratingDone = value; }
    static int ratingShowCount() { return instance()->_ratingShowCount; }
    static void SetRatingShowCount(int value) { instance()->_ratingShowCount = value; }

    void Init() override;

private:
    int _playCount = 0;
    bool _ratingDone = false;
    int _ratingShowCount = 0;
};

}  // namespace Game
