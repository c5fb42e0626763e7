/*
 * Adapts a course's rules to the general checkpoint screen, which reads its index, decimals and ad
 * placement through these overrides.
 */
#pragma once

#include "game/Scripts/Logic/Checkpoint/CheckpointGUI.h"
#include "game/Scripts/Logic/Course/CourseRules.h"

namespace Game {

/// The screen over a course.
class CourseGUI : public CheckpointGUI {
    virtual const CourseRules& rules() const = 0;

    Wendle::WValue<int>& checkpointIndex() const override { return rules().checkpointIndex(); }
    int percentDecimals() const override { return 2; }
    AdsPlacement adsSkip() const override { return rules().adsSkip; }

    float progress() const override {
        // The first checkpoint is the start and counts as 0; of 5, index 2 gives 0.5.
        return static_cast<float>(checkpointIndex().value()) / static_cast<float>(rules().checkpointCount() - 1);
    }
};

}  // namespace Game
