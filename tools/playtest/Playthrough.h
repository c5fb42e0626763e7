#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/host/OffscreenDisplay.h"
#include "tools/playtest/SightWatch.h"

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
    void Quit() {
        _sight.reset();
        _engine.reset();
    }

    double frameSeconds() const { return 1. / _framesPerSecond; }

    /// Seconds by which what the autoplayer acts on trails the game, as a person's sight does.
    double reaction() const { return _reaction; }
    void SetReaction(double seconds) { _reaction = seconds; }

    /// For the tool's own choices. The game's random numbers are not touched.
    Platform::RandomGenerator& random() { return _random; }

    /// Opened when it is first asked for, so that a run without pictures needs no OpenGL.
    Platform::OffscreenDisplay& display() { return _display ? *_display : _display.emplace(); }
    Platform::DrawStats lastDrawn() const { return _display ? _display->stats() : Platform::DrawStats{}; }

    /// Throws once the game has quit.
    const SightWatch& sight() const;

    /// While the game is paused nothing moves, as on a device.
    void RunFrame();

    /// One frame at least.
    void RunSeconds(double seconds);

    /// False when the condition has not come true after that much time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

private:
    std::optional<Platform::Engine> _engine;
    std::optional<SightWatch> _sight;  ///< Goes before the engine.
    std::optional<Platform::OffscreenDisplay> _display;
    int _framesPerSecond;
    double _reaction = 0.;
    Platform::RandomGenerator _random;
};

}  // namespace Playtest
