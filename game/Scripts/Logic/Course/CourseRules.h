#pragma once

// A course is run from checkpoint to checkpoint, and its only progress is the highest one reached. This folder is the
// one implementation; `EasyObby/` and `GrowObby/` give it their names, their messages and their `CourseRules`.

#include <vector>

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "wendle/Runtime/Core/WValue.h"

namespace Game {

class CourseCheckpoint;

/// Where one course keeps its progress and its settings, and what it calls its ads.
struct CourseRules {
    Wendle::WValue<int>& (*checkpointIndex)();
    int (*checkpointCount)();
    Platform::Vector3 (*checkpointSize)();
    float (*reviveDelay)();
    const std::vector<Platform::Ref<CourseCheckpoint>>& (*checkpoints)();

    AdsPlacement adsSkip;
    AdsPlacement adsCheckpoint;
    AdsPlacement adsDie;
    AdsPlacement adsWinContinue;
    AdsPlacement adsWinHome;
};

/// Binds one of the shared components to a course.
template <class Shared, const CourseRules& Rules>
class OfCourse : public Shared {
    const CourseRules& rules() const final { return Rules; }
};

}  // namespace Game
