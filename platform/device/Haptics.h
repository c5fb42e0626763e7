#pragma once

#include "platform/core/Event.h"

namespace Platform {

enum class HapticTap { Light, Medium, Heavy };

/// The device's vibration motor. Harmless where there is none.
class Haptics {
public:
    static bool enabled();
    static void SetEnabled(bool isEnabled);

    // Neither does anything while haptics are switched off.
    static void Vibrate();
    static void Tap(HapticTap strength);

    /// For the host: strength from 0 to 1, and seconds.
    static Event<float, float>& eventRumble();
};

}  // namespace Platform
