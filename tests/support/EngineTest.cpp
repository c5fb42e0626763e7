/*
 * Runs an engine inside a test, frame by frame with a fixed time step, and collects the errors
 * that it logs. The sink is set before the first engine starts and removed after the last one has
 * gone, so errors from starting and quitting count too. Objects come from YAML text registered as
 * an asset, and the timed helpers all advance through RunFrames.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>

#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "tests/support/SourceTree.h"

namespace Testing {

using namespace Platform;

EngineTest::EngineTest() {
    Log::Clear();
    Log::SetSink([this](const LogLine& line) {
        if (line.level == LogLevel::Error) {
            _errors.push_back(line.text);
        }
    });
    Relaunch();
}

EngineTest::~EngineTest() {
    // The engine goes first, while the sink still records what it logs on the way out. The sink
    // holds this object, so it must be removed before the object ends.
    engine.reset();
    Log::SetSink(nullptr);
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "logged: " << error;
    }
}

// Emplacing destroys the engine that is there before it builds the new one. The seed and the clock
// are read here, so a test that changes them must call this again.
void EngineTest::Relaunch() {
    engine.emplace(Engine::Options{
        .assets = SourcePath("assets"), .persistentData = dataFolder, .seed = seed, .virtualClock = wallClock});
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
    // A new path for each call, Spawned1, Spawned2 and so on, keeps one text from taking the place
    // of another.
    const std::string path = "Spawned" + std::to_string(++_spawned);
    Assets::AddText(path, yaml);
    return Instantiate(Assets::Load<Template>(path));
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        engine->Frame(1. / framesPerSecond);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, since a product just under a whole number would otherwise lose a frame: 0.1 seconds
    // at 60 frames is 6.
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and after the last, so one that already holds
    // costs no frame. The default 30 seconds allow 1800 frames at 60 a second.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * framesPerSecond) {
            return false;
        }
        RunFrames();
    }
    return true;
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Leaves the list empty, so the destructor reports just the errors that come later.
    return std::exchange(_errors, {});
}

std::vector<std::string> EngineTest::RecentWarnings() {
    std::vector<std::string> warnings;
    for (const Platform::LogLine& line : Platform::Log::Recent()) {
        if (line.level == Platform::LogLevel::Warning) {
            warnings.push_back(line.text);
        }
    }
    return warnings;
}

}  // namespace Testing
