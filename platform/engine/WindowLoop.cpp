/*
 * Drives the engine by a steady clock: each round pumps the window's events, runs a frame as long
 * as the time measured since the last round, presents it and sleeps until the next is due. The
 * window's notices arrive through a callback that pauses, focuses or ends the loop.
 */
#include "platform/engine/WindowLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/device/Application.h"
#include "platform/engine/Engine.h"
#include "platform/host/Window.h"

namespace Platform {
namespace {

using Timer = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

Timer::duration FramePeriod() {
    const int rate = Application::current().targetFrameRate;
    // Without a limit the period is zero, so the loop does not sleep. The rate is read anew each
    // frame.
    return rate > 0 ? std::chrono::duration_cast<Timer::duration>(Duration(1. / rate)) : Timer::duration{};
}

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
    bool isQuitting = false;
    const std::function<void(Window::Notice)> hear = [&](Window::Notice notice) {
        using enum Window::Notice;
        if (notice == Pause || notice == Resume) {
            engine.SetPaused(notice == Pause);
        } else if (notice == FocusLost || notice == FocusGained) {
            engine.SetFocused(notice == FocusGained);
        } else {
            isQuitting = true;
        }
    };

    Timer::time_point previous = Timer::now();
    Timer::time_point due = previous;
    while (!isQuitting) {
        window.PumpEvents(engine.isPaused(), hear);
        const Timer::time_point start = Timer::now();
        const Duration elapsed = start - std::exchange(previous, start);
        if (engine.isPaused()) {
            continue;
        }
        engine.Frame(elapsed.count());
        window.Present(Duration(Timer::now() - start).count());

        // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
        due = std::max(due + FramePeriod(), Timer::now());
        // With a period of 10 ms, a frame due at 100 and done at 104 waits until 110; one done at
        // 115 moves the due time to 115.
        std::this_thread::sleep_until(due);
    }
}

}  // namespace Platform
