/*
 * Measures the time and allocations of an engine frame while many endless tween sequences run,
 * each on an object of its own. Objects and sequences are set up once, outside the measured part.
 */
#include "platform/engine/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "tools/bench/Allocations.h"

namespace Bench {
namespace {

using namespace Platform;

/// A frame of looping sequences, each with a move, a turn, a path and a call.
void Step(benchmark::State& state) {
    Engine engine({.assets = SOURCE_DIR "/assets", .virtualClock = 0});
    for (int64_t index = 0; index < state.range(0); ++index) {
        const Ref<Transform> target = SceneObject::Create("Tweened")->transform();
        Tweens::NewSequence(target.get())
            .Append(Tweens::Move(target, kUp, 0.2f))
            .Join(Tweens::RotateLocal(target, {0.f, 90.f, 0.f}, 0.4f))
            .Append(Tweens::FollowPath(target, {kRight, kForward}, 0.3f, PathType::CatmullRom))
            .AppendCall({target.get(), [] {}})
            .Looped(Tween::kEndless, LoopType::Yoyo);
    }
    // Sixty frames make one second, longer than the 0.9 seconds that the three durations add up
    // to, so first-time work in each step falls before the measurement.
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
        engine.Frame(1. / 60);
    }
    MeasureWithAllocations(state, [&] { engine.Frame(1. / 60); });
}

BENCHMARK(Step)->Name("Tween/Step")->ArgName("sequences")->Arg(1'000);

}  // namespace
}  // namespace Bench
