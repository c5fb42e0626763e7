#include "nollex/Sound/Sound.h"

#include "nollex/Sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/fields/Fields.h"

namespace Nollex {

using namespace Platform;

const Registration<Sound> kRegistration;

void Sound::Describe(Fields<Sound>& fields) {
    fields.Add("isMusic", &Sound::isMusic);
    fields.Method("Play", &Sound::Play);
    fields.Method("Stop", &Sound::Stop);
}

void Sound::Play() {
    if (isMusic) {
        SoundManager::OnMusic(SoundManager::onMusic());
    }
    if (audioSound && (isMusic || SoundManager::onSound())) {
        audioSound->Play();
    }
}

void Sound::Stop() {
    if (audioSound) {
        audioSound->Stop();
    }
}

void Sound::SetVolumn(float volumn) {
    audioSound->SetVolume(volumn);
}

void Sound::OnWake() {
    audioSound = GetComponent<AudioSource>();
    startVolumn = audioSound->volume();
}

}  // namespace Nollex
