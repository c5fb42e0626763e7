#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

/// One run of the game, from start-up to quit. Only one exists at a time. Whoever makes it drives it:
///
///     Engine engine({.assets = ..., .persistentData = ...});
///     engine.Start();
///     while (...) { engine.Frame(seconds); }
///
/// Destroying it is the ordinary quit, and leaves nothing behind for the next one.
class Engine {
public:
    struct Options {
        std::string assets;
        std::string persistentData;
        Vector2Int screenSize{1280, 720};
        std::optional<uint64_t> seed;

        /// Runs in virtual time, with the wall clock starting at this many seconds since 1970.
        std::optional<int64_t> virtualClock;
    };

    /// Leaves an empty scene active. Throws when the engine's settings are missing or wrong.
    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Loads the game's first scene, or the named one, and runs the start-up hooks. Throws when its file is wrong.
    void Start(const std::string& scene = "");

    /// Moves the game on by one frame of that length. It draws nothing.
    void Frame(double seconds);

    // Each tells the components when the state changes.
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);

    bool isPaused() const { return _isPaused; }

private:
    static void ReportMissingScenes(const std::vector<std::string>& scenes);
    void RunPhysicsSteps();
    void FreeWhatIsGone();

    std::string _firstScene;
    bool _isPaused = false;
    bool _hasFocus = true;
};

}  // namespace Platform
