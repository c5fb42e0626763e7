#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/RunState.h"
#include "platform/tween/private/Timeline.h"

namespace Platform {
namespace {

/// Dead waits kept for reuse; more than a scene has going at once are let go.
constexpr size_t kSpareWaitsKept = 64;

/// Made with the runner, so that the first waits of a run, such as those of the services starting, ask for no memory.
constexpr int kSpareWaitsMade = 8;

std::shared_ptr<Timeline> NewWait(const Object* owner, double seconds) {
    auto wait = std::make_shared<Timeline>(owner, seconds);
    wait->MarkReusable();
    wait->eventComplete.Reserve(1);  // For the callback of `Tweens::After`.
    return wait;
}

struct Timelines {
    Timelines() {
        spares.reserve(kSpareWaitsKept);
        for (int count = 0; count < kSpareWaitsMade; ++count) {
            spares.push_back(NewWait(nullptr, 0.));
        }
    }

    std::vector<std::shared_ptr<Timeline>> live;    ///< Oldest first.
    std::vector<std::shared_ptr<Timeline>> spares;  ///< Dead waits that nothing else holds a share of.
};

Timelines& TheTimelines() {
    return RunState<Timelines, TweenRunner>::Get();
}

bool IsRunning(const std::shared_ptr<Timeline>& timeline) {
    return timeline->isAlive() && !timeline->isNested();
}

/// Drops what no longer runs, keeping the order of the rest. A handle holds no share, so a dead wait that the
/// runner alone holds can be reused.
void DropStopped(Timelines& timelines) {
    auto kept = timelines.live.begin();
    for (auto& timeline : timelines.live) {
        if (IsRunning(timeline)) {
            *kept++ = std::move(timeline);
        } else if (timeline->isReusable() && timeline.use_count() == 1 && timelines.spares.size() < kSpareWaitsKept) {
            timelines.spares.push_back(std::move(timeline));
        }
    }
    timelines.live.erase(kept, timelines.live.end());
}

}  // namespace

std::shared_ptr<Timeline> Launch(std::shared_ptr<Timeline> timeline) {
    return TheTimelines().live.emplace_back(std::move(timeline));
}

std::shared_ptr<Timeline> LaunchWait(const Object* owner, double seconds) {
    auto& spares = TheTimelines().spares;
    if (spares.empty()) {
        return Launch(NewWait(owner, seconds));
    }
    std::shared_ptr<Timeline> wait = std::move(spares.back());
    spares.pop_back();
    wait->Reuse(owner, seconds);
    return Launch(std::move(wait));
}

void TweenRunner::Step(UpdateMode mode) {
    auto& timelines = TheTimelines().live;
    const float scaled = Clock::deltaTime();
    const float unscaled = mode == UpdateMode::PhysicsStep ? Clock::kPhysicsStep : Clock::unscaledDeltaTime();
    for (size_t index = 0, count = timelines.size(); index < count; ++index) {
        Timeline& timeline = *timelines[index];
        if (timeline.settings.updateMode == mode && timeline.isPlaying() && timeline.isAlive()) {
            timeline.Advance(timeline.settings.isUnscaled ? unscaled : scaled);
        }
    }
    if (mode == UpdateMode::Frame) {
        DropStopped(TheTimelines());
    }
}

int TweenRunner::liveCount() {
    return static_cast<int>(std::ranges::count_if(TheTimelines().live, IsRunning));
}

}  // namespace Platform
