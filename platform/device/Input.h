#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/Vector.h"

namespace Platform {

struct Touch {
    /// `Cancel` is a finger that was lost, not lifted: it ends a press but clicks nothing.
    enum class Phase { Down, Move, Up, Cancel };

    int finger = 0;
    Phase phase = Phase::Down;
    Vector2 position;  ///< Pixels from the bottom left.
    Vector2 movement;  ///< Since the finger's previous touch.
};

/// Fingers, keys and sensors, as they stand for this frame. Keys go by their SDL names: "Space", "Escape", "W", "F1".
///
///     if (Input::WasKeyPressed("Escape")) { ... }
///
/// Controls on the screen do not read it: the UI routes fingers and keys to them (see `Pointer.h` and `KeyBinding`).
class Input {
public:
    /// What the fingers did since the last frame, in order. A finger's moves are summed into one.
    static std::span<const Touch> touches();

    static bool IsKeyDown(std::string_view key);

    /// Whether the key went down since the last frame, even if it is up again.
    static bool WasKeyPressed(std::string_view key);

    /// In multiples of gravity; zero without a sensor.
    static Vector3 acceleration();
    static bool hasTouchScreen();

    /// Lets go of every finger and key from the next frame on. A finger is not heard again until it comes down anew.
    static void ReleaseAll();

    /// Between the two no key goes down, for something that covers the whole game. They nest.
    static void BlockKeys();
    static void UnblockKeys();

    // For the host. What is pushed takes effect in the next frame.

    static void PushTouch(int finger, Touch::Phase phase, const Vector2& position);
    static void PushKey(std::string key, bool isDown);
    static void SetAcceleration(const Vector3& acceleration);
    static void SetHasTouchScreen(bool hasTouchScreen);

    // For the engine.

    static void BeginFrame();
};

}  // namespace Platform
