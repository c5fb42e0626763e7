#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/RunState.h"
#include "platform/tween/private/Timeline.h"

namespace Platform {
namespace {

std::vector<std::shared_ptr<Timeline>>& Timelines() {
    return RunState<std::vector<std::shared_ptr<Timeline>>, TweenRunner>::Get();
}

bool IsRunning(const std::shared_ptr<Timeline>& timeline) {
    return timeline->isAlive() && !timeline->isNested();
}

}  // namespace

std::weak_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline) {
    return Timelines().emplace_back(std::move(timeline));
}

void TweenRunner::Step(UpdateMode mode) {
    auto& timelines = Timelines();
    const float scaled = Clock::deltaTime();
    const float unscaled = mode == UpdateMode::PhysicsStep ? Clock::kPhysicsStep : Clock::unscaledDeltaTime();
    for (size_t index = 0, count = timelines.size(); index < count; ++index) {
        Timeline& timeline = *timelines[index];
        if (timeline.settings.updateMode == mode && timeline.isPlaying() && timeline.isAlive()) {
            timeline.Advance(timeline.settings.isUnscaled ? unscaled : scaled);
        }
    }
    if (mode == UpdateMode::Frame) {
        std::erase_if(timelines, [](const auto& timeline) { return !IsRunning(timeline); });
    }
}

int TweenRunner::liveCount() {
    return static_cast<int>(std::ranges::count_if(Timelines(), IsRunning));
}

}  // namespace Platform
