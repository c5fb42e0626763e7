#pragma once

#include <SDL.h>

#include <memory>

#include "platform/math/Vector.h"

namespace Platform {

/// SDL's video system, one window, and an OpenGL ES 3.0 context that is current while this lives.
class GlWindow {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };

    /// Throws one line that says what is missing.
    GlWindow(Kind kind, const Vector2Int& size);

    SDL_Window* get() const { return _window.get(); }
    Vector2Int pixels() const;

private:
    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace Platform
