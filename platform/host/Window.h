#pragma once

#include <functional>
#include <memory>

#include "platform/math/Vector.h"

namespace Platform {

/// The game's window, and through it the player's fingers, keys and device.
class Window {
public:
    /// What the system tells an application. Closing the window, SIGINT, SIGTERM and SIGHUP are all `Quit`.
    enum class Notice { Pause, Resume, FocusLost, FocusGained, Quit };

    /// Throws one line that says what is missing when there is no display or no OpenGL.
    Window(const Vector2Int& size, bool isFullscreen);
    ~Window();

    /// Describes the device to the engine that has just been made. Call it before that engine starts.
    void Connect();

    /// Passes waiting input on to `Input` and `Screen`, and notices to `hear`. If asked, sleeps until there is some.
    void PumpEvents(bool waits, const std::function<void(Notice)>& hear);

    /// Draws and shows what the screen holds now, as well as it can within the target frame rate, of which the game
    /// has used `secondsUsed` for this frame.
    void Present(double secondsUsed);

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Platform
