#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"

namespace Playtest {

/// One launch of the game in virtual time.
class Playthrough {
public:
    struct Options {
        Platform::Engine::Options engine;
        std::string scene;  ///< Empty for the game's first.
        int framesPerSecond = 60;
    };

    explicit Playthrough(const Options& options);

    /// Throws once the game has quit.
    Platform::Engine& engine();
    bool hasQuit() const { return !_engine; }
    void Quit() { _engine.reset(); }

    double frameSeconds() const { return 1. / _framesPerSecond; }

    /// For the tool's own choices. The game's random numbers are not touched.
    Platform::RandomGenerator& random() { return _random; }

    /// While the game is paused nothing moves, as on a device.
    void RunFrame();

    /// One frame at least.
    void RunSeconds(double seconds);

    /// False when the condition has not come true after that much time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

private:
    std::optional<Platform::Engine> _engine;
    int _framesPerSecond;
    Platform::RandomGenerator _random;
};

}  // namespace Playtest
