/*
 * Turns requests to vibrate into a strength and a length in seconds, raised on an event that sits
 * in the run's state beside the on/off switch. Both kinds of request pass through `Rumble`, which
 * checks the switch.
 */
#include "platform/device/Haptics.h"

#include "platform/core/RunState.h"

namespace Platform {
namespace {

struct VibrationMotor {
    bool isEnabled = true;
    Event<float, float> eventRumble;
};

void Rumble(float strength, float seconds) {
    if (Haptics::enabled()) {
        Haptics::eventRumble().Raise(strength, seconds);
    }
}

}  // namespace

bool Haptics::enabled() {
    return RunState<VibrationMotor>::Get().isEnabled;
}

void Haptics::SetEnabled(bool isEnabled) {
    RunState<VibrationMotor>::Get().isEnabled = isEnabled;
}

void Haptics::Vibrate() {
    Rumble(1.f, 0.25f);
}

void Haptics::Tap(HapticTap strength) {
    Rumble(strength == HapticTap::Light ? 0.3f : strength == HapticTap::Medium ? 0.6f : 1.f, 0.03f);
}

Event<float, float>& Haptics::eventRumble() {
    return RunState<VibrationMotor>::Get().eventRumble;
}

}  // namespace Platform
