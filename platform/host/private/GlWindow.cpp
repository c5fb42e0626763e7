#include "platform/host/private/GlWindow.h"

#include <fmt/core.h>

#include <csignal>
#include <stdexcept>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;

/// A software rasteriser takes megabytes from the heap for each frame and frees them again. Left to itself the C
/// library hands them back to the system each time, and fetching the pages anew can take longer than the drawing.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

}  // namespace

GlWindow::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (std::string_view(SDL_GetPlatform()) == "Linux" && !SDL_getenv("XDG_RUNTIME_DIR") &&
               !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be running, and its library would print a complaint of its own if it were tried.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A script starts its background jobs with this signal ignored, and SDL would then leave it so.
    std::signal(SIGINT, SIG_DFL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("there is no display to open a window on");
    }
    // Without a display SDL falls back on a driver that shows nothing, which is only wanted when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const Vector2Int& size) : _video(kind == Kind::Offscreen) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr eightBits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(eightBits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (kind == Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(SDL_CreateWindow("Sevenfold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!_window) {
        Fail("cannot open a window with OpenGL ES 3.0");
    }
    SDL_SetWindowMinimumSize(get(), kSmallestWidth, kSmallestHeight);
    _context.reset(SDL_GL_CreateContext(get()));
    if (!_context) {
        Fail("OpenGL ES 3.0 is not available");
    }
}

Vector2Int GlWindow::pixels() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(get(), &size.x, &size.y);
    return {SDL_max(size.x, 1), SDL_max(size.y, 1)};
}

}  // namespace Platform
