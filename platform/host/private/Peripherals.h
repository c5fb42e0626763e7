#pragma once

#include <SDL.h>

#include "platform/core/Object.h"

namespace Platform {

/// The rest of what a device may offer: a vibration motor, an accelerometer, a browser, a language and a pixel
/// density. Whatever it lacks is left at its default.
class Peripherals : public Object {
public:
    Peripherals();
    ~Peripherals() override;

    /// Tells this run of the engine about the device, and listens for what it asks of it.
    void Connect(SDL_Window* window);
    void ReadSensors() const;

private:
    void Rumble(float strength, float seconds);
    void OpenUrl(const std::string& url);

    SDL_Haptic* _motor = nullptr;
    SDL_Sensor* _accelerometer = nullptr;
};

}  // namespace Platform
