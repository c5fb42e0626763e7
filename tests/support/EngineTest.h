#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/storage/TemporaryFolder.h"

namespace Testing {

/// The real engine in virtual time, with the real assets, an empty scene and a data folder of its own.
/// An error in the log fails the test, unless the test takes it with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits, and starts another run on the same data folder.
    void Relaunch();

    /// Builds one object from YAML, as a template file would spell it, and wakes it.
    Platform::Ref<Platform::SceneObject> Spawn(const std::string& yaml);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// False when the condition has not come true after that much unscaled time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30.);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();

    /// The warnings among the log's recent lines, oldest first; `Log::Clear` forgets them.
    static std::vector<std::string> RecentWarnings();

    const Platform::TemporaryFolder temporaryFolder;
    const std::string dataFolder = temporaryFolder.path();
    std::optional<Platform::Engine> engine;
    int framesPerSecond = 60;
    uint64_t seed = 1;                  ///< For the next `Relaunch`.
    int64_t wallClock = 1'800'000'000;  ///< Likewise.

private:
    std::vector<std::string> _errors;
    int _spawned = 0;
};

}  // namespace Testing
