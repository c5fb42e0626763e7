#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class AudioSource;
}

namespace Nollex {

/// Makes the audio source on its object obey the switches of `SoundManager`.
class Sound : public Platform::Component {
public:
    static void Describe(Platform::Fields<Sound>& fields);

    /// Music always plays, unheard while music is off. Other sounds do not play while sound is off.
    void Play();
    void Stop();

    /// Back to the volume that the source had when this woke.
    void ResetVolumn() { SetVolumn(startVolumn); }
    void SetVolumn(float volumn);

    bool isMusic = false;

protected:
    void OnWake() override;

private:
    Platform::Ref<Platform::AudioSource> audioSound;
    float startVolumn = 1.f;
};

}  // namespace Nollex
