#pragma once

#include <cstdint>

namespace Platform {

/// The game's time, in seconds. Scaled time runs at `timeScale` and moves the world; unscaled time moves the screens.
///
///     _height += _speed * Clock::deltaTime();
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;  ///< A longer frame counts as this.

    /// Scaled time since the game started; during a physics step, the time of that step.
    static double time();
    static double unscaledTime();

    /// Scaled length of this frame; during a physics step, `kPhysicsStep`.
    static float deltaTime();
    static float unscaledDeltaTime();
    static int64_t frame();

    static float timeScale();

    /// Counts from the next frame on. A negative scale counts as 0.
    static void SetTimeScale(float scale);

    /// While there is a hold, scaled time stands still whatever the time scale. Each `Hold` needs its `Release`.
    static void Hold();
    static void Release();
    static bool isHeld();

    /// The wall clock, in milliseconds since 1970.
    static int64_t unixMilliseconds();

    /// True when frames last what a script says, not what they take: services then answer on fixed frames.
    static bool isVirtual();

    static bool isInPhysicsStep();

    /// How far this frame lies past the last physics step, from 0 to 1.
    static float physicsStepFraction();

    // For the engine.

    /// From now on the wall clock starts at this moment and moves with the frames.
    static void MakeVirtual(int64_t unixSeconds);
    static void BeginFrame(double seconds);

    /// Enters the next physics step that this frame owes; false, and outside any step, when it owes no more.
    static bool NextPhysicsStep();
};

}  // namespace Platform
