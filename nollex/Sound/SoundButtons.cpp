#include "nollex/Sound/SoundButtons.h"

#include "nollex/Sound/Sound.h"
#include "nollex/Sound/SoundManager.h"
#include "platform/fields/Fields.h"

namespace Nollex {

using namespace Platform;

const Registration<SoundButton, BtnSound, BtnVibration> kRegistration;

void SoundButton::OnWake() {
    sound = GetComponent<Sound>();
}

void SoundButton::OnPointerUp(const Pointer&) {
    if (sound) {
        sound->Play();
    }
}

void BtnSound::Describe(Fields<BtnSound>& fields) {
    fields.Add("soundName", &BtnSound::soundName);
    fields.Add("vibrate", &BtnSound::vibrate);
}

void BtnSound::OnPointerDown(const Pointer&) {
    SoundManager::Play(soundName);
    if (vibrate) {
        SoundManager::VibrateLight();
    }
}

void BtnVibration::OnPointerDown(const Pointer&) {
    SoundManager::Vibrate();
}

}  // namespace Nollex
