#pragma once

#include <SDL.h>

#include <vector>

namespace Platform {

/// Turns SDL's pointer, finger and key events into `Input`. The mouse is finger 0.
class InputFeed {
public:
    explicit InputFeed(SDL_Window* window) : _window(window) {}

    /// Other kinds of event are ignored.
    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_TouchFingerEvent& event);

    SDL_Window* _window;
    std::vector<SDL_FingerID> _fingers;  ///< SDL's names can be any 64-bit number; ours is the place here plus 1.
};

}  // namespace Platform
