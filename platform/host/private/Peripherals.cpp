/*
 * The constructor looks for a motor and an accelerometer, and Connect then reports language,
 * density and touch screen to the engine and subscribes to its rumble and link events. ReadSensors
 * has to be called again for each new reading, since nothing here polls by itself.
 */
#include "platform/host/private/Peripherals.h"

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Haptics.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"

namespace Platform {

Peripherals::Peripherals() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        _motor = SDL_HapticOpen(0);
        SDL_HapticRumbleInit(_motor);
    }
    const int sensors = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0 ? SDL_NumSensors() : 0;
    for (int index = 0; index < sensors && !_accelerometer; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) {
            _accelerometer = SDL_SensorOpen(index);
        }
    }
}

Peripherals::~Peripherals() {
    SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_SENSOR);  // Closes both devices.
}

void Peripherals::Connect(SDL_Window* window) {
    Haptics::eventRumble().Add(this, &Peripherals::Rumble);
    Application::current().eventOpenUrl.Add(this, &Peripherals::OpenUrl);

    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            // SDL lists locales by preference, so the first is the one wanted. The list ends with
            // an entry without a language, so an empty one changes nothing.
            Application::current().language = locales[0].language;
        }
        SDL_free(locales);
    }
    if (float dpi = 0.f; SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }
    // Finds touch screens SDL already knows of; InputFeed sets the same flag at the first direct
    // touch.
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) {
            Input::SetHasTouchScreen(true);
        }
    }
}

void Peripherals::ReadSensors() const {
    if (Vector3 reading; _accelerometer && SDL_SensorGetData(_accelerometer, &reading.x, 3) == 0) {
        // SDL gives metres per second squared; dividing makes a device at rest read a length of
        // about 1.
        Input::SetAcceleration(reading / SDL_STANDARD_GRAVITY);
    }
}

void Peripherals::Rumble(float strength, float seconds) {
    if (_motor) {
        // SDL wants milliseconds: 0.25 seconds become 250.
        SDL_HapticRumblePlay(_motor, strength, static_cast<Uint32>(seconds * 1000.f));
    }
}

void Peripherals::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

}  // namespace Platform
