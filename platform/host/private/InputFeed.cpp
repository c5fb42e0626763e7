/*
 * Mouse, touch and key events from SDL become calls on Input here, with positions in pixels of
 * Screen. Handle sorts events by type and leaves touches to HandleFinger, which looks each finger
 * up in the table of places so that it keeps one small number from contact to release.
 */
#include "platform/host/private/InputFeed.h"

#include <algorithm>

#include "platform/device/Input.h"
#include "platform/device/Screen.h"

namespace Platform {
namespace {

constexpr int kMouseFinger = 0;
constexpr SDL_FingerID kFreePlace = -1;

/// From fractions of the window, counted from its top left.
Vector2 ToPixels(const Vector2& fractions) {
    // SDL counts y downwards and Screen upwards, so a touch at y 0.25 lands at 0.75 of the height.
    return Vector2{fractions.x, 1.f - fractions.y} * Vector2{Screen::size()};
}

void PushMouse(SDL_Window* window, Touch::Phase phase, int x, int y) {
    Vector2Int points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Mouse positions are in window points, which can differ from pixels, so they go through
    // fractions. The half aims at the middle of a point: in a window 100 wide, x 0 gives 0.005 and
    // x 99 gives 0.995.
    Input::PushTouch(kMouseFinger, phase, ToPixels((Vector2{x, y} + 0.5f) / Vector2{points}));
}

}  // namespace

void InputFeed::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
                PushMouse(_window, isDown ? Touch::Phase::Down : Touch::Phase::Up, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            // Sent whether or not a button is held.
            PushMouse(_window, Touch::Phase::Move, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Keys go by their place, so that W, A, S and D lie together on every layout.
            const SDL_Scancode key = event.key.keysym.scancode;
            Input::PushKey(SDL_GetScancodeName(key == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key),
                           event.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

void InputFeed::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;  // A touch pad already moves the mouse.
    }
    Input::SetHasTouchScreen(true);
    auto place = std::ranges::find(_fingers, event.fingerId);
    if (place == _fingers.end()) {
        place = std::ranges::find(_fingers, kFreePlace);
    }
    if (place == _fingers.end()) {
        place = _fingers.insert(place, kFreePlace);
    }
    const Touch::Phase phase = event.type == SDL_FINGERDOWN ? Touch::Phase::Down
                               : event.type == SDL_FINGERUP ? Touch::Phase::Up
                                                            : Touch::Phase::Move;
    *place = phase == Touch::Phase::Up ? kFreePlace : event.fingerId;
    // With fingers 1 and 2 down, lifting 1 frees the first place; the next new finger becomes 1
    // while the other stays 2.
    Input::PushTouch(static_cast<int>(place - _fingers.begin()) + 1, phase, ToPixels({event.x, event.y}));
}

}  // namespace Platform
