#include "nollex/Sound/BtnOnOffSound.h"

#include "nollex/Sound/SoundManager.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Nollex {

using namespace Platform;

const Registration<BtnOnOffSound> kRegistration;

void BtnOnOffSound::Describe(Fields<BtnOnOffSound>& fields) {
    fields.Add("sound", &BtnOnOffSound::sound);
    fields.Add("music", &BtnOnOffSound::music);
    fields.Add("vibration", &BtnOnOffSound::vibration);
    fields.Add("bodyOn", &BtnOnOffSound::bodyOn);
    fields.Add("bodyOff", &BtnOnOffSound::bodyOff);
}

void BtnOnOffSound::Display() {
    const bool isOn = vibration ? SoundManager::onVibration()
                      : music   ? SoundManager::onMusic()
                                : sound && SoundManager::onSound();
    bodyOn->SetActive(isOn);
    bodyOff->SetActive(!isOn);
}

void BtnOnOffSound::OnStart() {
    btnClick = GetComponent<Button>();
    btnClick->onClick().Add(this, &BtnOnOffSound::BtnClick_OnClick);
    Display();
}

void BtnOnOffSound::BtnClick_OnClick() {
    if (sound) {
        SoundManager::OnSound(!SoundManager::onSound());
    }
    if (music) {
        SoundManager::OnMusic(!SoundManager::onMusic());
    }
    if (vibration) {
        SoundManager::OnVibration(!SoundManager::onVibration());
    }
    Display();
}

}  // namespace Nollex
