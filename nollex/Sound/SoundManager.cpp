#include "nollex/Sound/SoundManager.h"

#include "nollex/Sound/Sound.h"
#include "platform/core/Log.h"
#include "platform/device/Haptics.h"
#include "platform/fields/Fields.h"
#include "platform/storage/Preferences.h"

namespace Nollex {

using namespace Platform;

namespace {

const Registration<SoundManager> kRegistration;

struct Switch {
    void Load() { isOn = Preferences::GetInt(key, 1) == 1; }

    void Set(bool on) {
        isOn = on;
        Preferences::SetInt(key, on ? 1 : 0);
    }

    const char* key;
    bool isOn = true;
};

struct Switches {
    Switch sound{"onSound"};
    Switch music{"onMusic"};
    Switch vibration{"onVibration"};
};

Switches& switches() {
    return RunState<Switches>::Get();
}

void Tap(HapticTap strength) {
    if (SoundManager::onVibration()) {
        Haptics::Tap(strength);
    }
}

}  // namespace

bool SoundManager::onSound() {
    return switches().sound.isOn;
}

bool SoundManager::onMusic() {
    return switches().music.isOn;
}

bool SoundManager::onVibration() {
    return switches().vibration.isOn;
}

void SoundManager::OnSound(bool on) {
    switches().sound.Set(on);
}

void SoundManager::OnMusic(bool on) {
    switches().music.Set(on);
    if (!INSTANCE()) {
        return;
    }
    for (const Ref<Sound>& music : INSTANCE()->listMusic) {
        if (music && on) {
            music->ResetVolumn();
        } else if (music) {
            music->SetVolumn(0.f);
        }
    }
}

void SoundManager::OnVibration(bool on) {
    switches().vibration.Set(on);
}

void SoundManager::Play(const std::string& name) {
    if (const Ref<Sound> sound = Find(name)) {
        sound->Play();
    }
}

void SoundManager::Stop(const std::string& name) {
    if (const Ref<Sound> sound = Find(name)) {
        sound->Stop();
    }
}

void SoundManager::Vibrate() {
    if (onVibration()) {
        Haptics::Vibrate();
    }
}

void SoundManager::Heavy() {
    Tap(HapticTap::Heavy);
}

void SoundManager::VibrateMedium() {
    Tap(HapticTap::Medium);
}

void SoundManager::VibrateLight() {
    Tap(HapticTap::Light);
}

void SoundManager::OnWake() {
    WokenInstance::OnWake();
    sceneObject()->KeepAcrossScenes();
    switches().vibration.Load();
    switches().sound.Load();
    switches().music.Load();

    for (const Ref<Sound>& sound : GetComponentsInChildren<Sound>()) {
        if (!dicSound.emplace(sound->name(), sound).second) {
            Log::Info("Sound exist: {}", sound->name());
            return;
        }
        if (sound->isMusic) {
            listMusic.push_back(sound);
        }
    }
}

Ref<Sound> SoundManager::Find(const std::string& name) {
    const Ref<SoundManager> manager = INSTANCE();
    return manager && manager->dicSound.contains(name) ? manager->dicSound.at(name) : nullptr;
}

}  // namespace Nollex
