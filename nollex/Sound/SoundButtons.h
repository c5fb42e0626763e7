#pragma once

// Small components that make a button heard or felt.

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Nollex {

class Sound;

/// Plays the `Sound` on its object when a press ends.
class SoundButton final : public Platform::Component, public Platform::IPressHandler {
public:
    void OnPointerUp(const Platform::Pointer&) override;

private:
    void OnWake() override;

    Platform::Ref<Sound> sound;
};

/// Plays one of `SoundManager`'s sounds when a press begins.
class BtnSound final : public Platform::Component, public Platform::IPressHandler {
public:
    static void Describe(Platform::Fields<BtnSound>& fields);
    void OnPointerDown(const Platform::Pointer&) override;

    std::string soundName = "Click";
    bool vibrate = false;  ///< Whether it gives a light tap too.
};

/// Vibrates when a press begins.
class BtnVibration final : public Platform::Component, public Platform::IPressHandler {
public:
    void OnPointerDown(const Platform::Pointer&) override;
};

}  // namespace Nollex
