/*
 * Runs the game one fixed frame at a time, each followed by a look from the sight watch. Longer
 * runs and waits are built from single frames, and lengths in seconds are rounded to whole frames.
 */
#include "tools/playtest/Playthrough.h"

#include <stdexcept>

namespace Playtest {

Playthrough::Playthrough(const Options& options)
    : _engine(std::in_place, options.engine),
      _framesPerSecond(options.framesPerSecond),
      _random(~options.engine.seed.value_or(0)) {
    _engine->Start(options.scene);
    _sight.emplace();
}

Platform::Engine& Playthrough::engine() {
    if (hasQuit()) {
        throw std::runtime_error("the game has quit");
    }
    return *_engine;
}

const SightWatch& Playthrough::sight() const {
    if (hasQuit()) {
        throw std::runtime_error("the game has quit");
    }
    return *_sight;
}

void Playthrough::RunFrame() {
    if (!engine().isPaused()) {
        engine().Frame(frameSeconds());
        _sight->Look(frameSeconds());
    }
}

void Playthrough::RunSeconds(double seconds) {
    RunFrame();
    // Counts from 1 because one frame has already run: half a second at 60 frames per second makes
    // 30 in all.
    for (int64_t frame = 1; frame < std::llround(seconds * _framesPerSecond); ++frame) {
        RunFrame();
    }
}

bool Playthrough::RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int64_t frame = 0; !condition(); ++frame) {
        // Frames are counted even while a paused game stands still, so the wait still ends.
        if (frame >= std::llround(seconds * _framesPerSecond)) {
            return false;
        }
        RunFrame();
    }
    return true;
}

}  // namespace Playtest
