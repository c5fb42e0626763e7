#pragma once

#include <map>

#include "nollex/WokenInstance.h"

namespace Nollex {

class Sound;

/// The SDK's own switches for sound, music and vibration, kept in the preferences, and a register of the `Sound`s on
/// and below its object by their objects' names. It survives scene changes.
class SoundManager : public WokenInstance<SoundManager> {
public:
    // All on until a manager wakes and reads the stored ones.
    static bool onSound();
    static bool onMusic();
    static bool onVibration();

    static void OnSound(bool on);
    static void OnMusic(bool on);
    static void OnVibration(bool on);

    // An unknown name does nothing.
    static void Play(const std::string& name);
    static void Stop(const std::string& name);

    // Nothing is felt while vibration is off.
    static void Vibrate();
    static void Heavy();
    static void VibrateMedium();
    static void VibrateLight();

protected:
    void OnWake() override;

private:
    static Platform::Ref<Sound> Find(const std::string& name);

    std::map<std::string, Platform::Ref<Sound>> dicSound;
    std::vector<Platform::Ref<Sound>> listMusic;
};

}  // namespace Nollex
