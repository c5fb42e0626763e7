// The real modes, with the autoplayer at the controls. Only the game's own work is timed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "nollex/NollexSDK.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/core/Log.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/scene/World.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/bench/Allocations.h"
#include "tools/playtest/autoplay/Strategy.h"

namespace Bench {
namespace {

using namespace Platform;
using Playtest::Playthrough;

constexpr const char* kModes[] = {"EasyObby",   "GrowObby", "ParkourRace", "TheFloorIsLava",
                                  "ColorBlock", "Parrix",   "Ascendo"};
constexpr int kMostFrames = 60 * 600;
constexpr int kFramesBetweenViews = 120;

template <class Work>
double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A player who has answered the consent form, which the game shows once, on the splash screen of the first launch.
Playthrough::Options NewPlayer(const TemporaryFolder& saves, const std::string& scene) {
    Log::SetSink([](const LogLine&) {});
    std::ofstream(saves.path() + "/services.json") << R"({"consent": "granted"})";
    return {.engine = {.assets = SOURCE_DIR "/assets", .persistentData = saves.path(), .seed = 1, .virtualClock = 0},
            .scene = scene};
}

/// Plays the mode to its first result. `runFrame` runs each frame.
template <class RunFrame>
void Play(const std::string& scene, const RunFrame& runFrame) {
    const TemporaryFolder saves;
    Playthrough game(NewPlayer(saves, scene));
    // The game starts its ads and analytics on the splash screen, which a mode opened straight away has not shown.
    Nollex::NollexSDK::Init();
    game.RunSeconds(1.);
    const auto strategy = Playtest::Strategy::ForScene(scene, game);
    for (int frame = 0; frame < kMostFrames && strategy->result() == Playtest::Result::Playing; ++frame) {
        strategy->BeforeFrame();
        runFrame(game, frame);
        strategy->AfterFrame();
    }
}

/// The mean frame without drawing, and the share of the frames in which nothing spawned that still allocated. The
/// services' own threads are not part of a frame, so only what the frame's thread asks for counts.
void Simulate(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        double seconds = 0.;
        int frames = 0;
        int quietFrames = 0;
        int allocatingFrames = 0;
        Play(scene, [&](Playthrough& game, int) {
            const uint64_t hierarchy = World::hierarchyVersion();
            const int64_t allocations = AllocationCount();
            seconds += SecondsOf([&] { game.RunFrame(); });
            ++frames;
            const bool isQuiet = hierarchy == World::hierarchyVersion();
            quietFrames += isQuiet;
            allocatingFrames += isQuiet && AllocationCount() != allocations;
        });
        state.SetIterationTime(seconds / frames);
        state.counters["quietFrames"] = quietFrames;
        state.counters["ofWhichAllocate"] = allocatingFrames;
    }
}

/// The slowest of the views taken every two seconds, simulated and drawn.
void Frame(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        std::vector<double> views;
        int drawCalls = 0;
        Play(scene, [&](Playthrough& game, int frame) {
            const double simulated = SecondsOf([&] { game.RunFrame(); });
            if (frame % kFramesBetweenViews == 0) {
                // The quickest of three leaves out shaders being compiled and other programs' turns.
                const auto draw = [&] { return SecondsOf([&] { game.display().Draw(PictureQuality::Plain); }); };
                views.push_back(simulated + std::min({draw(), draw(), draw()}));
                drawCalls = std::max(drawCalls, game.display().stats().drawCalls);
            }
        });
        std::ranges::sort(views);
        state.SetIterationTime(views.back());
        state.counters["medianMs"] = views[views.size() / 2] * 1000.;
        state.counters["drawCalls"] = drawCalls;
    }
}

/// From the files to a scene that has woken and run its first frame, coming from the home screen.
void Build(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        const TemporaryFolder saves;
        Playthrough game(NewPlayer(saves, "Game"));
        game.RunFrame();
        state.SetIterationTime(SecondsOf([&] {
            SceneLoad::LoadNow(scene);
            game.RunFrame();
        }));
    }
}

const bool kAreRegistered = [] {
    for (const auto& [name, measure] : {std::pair{"Build/", &Build}, {"Simulate/", &Simulate}, {"Frame/", &Frame}}) {
        for (const std::string mode : kModes) {
            benchmark::RegisterBenchmark((name + mode).c_str(), measure, "MiniGame_" + mode)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace Bench
