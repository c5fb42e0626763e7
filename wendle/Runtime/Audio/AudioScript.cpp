/*
 * Runs one pooled player from taking to return. `Play` loads the config into the audio source and,
 * for a sound that does not loop, schedules `Stop`, which hands the player back to the manager.
 * Volume is recomputed at each start and whenever either of the shared volumes changes.
 */
#include "wendle/Runtime/Audio/AudioScript.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Components/FetchComponent.h"

namespace Wendle {

using namespace Platform;

const Registration<AudioScript> kRegistration;

void AudioScript::Describe(Fields<AudioScript>& fields) {
    fields.Show("_config", &AudioScript::_config);
}

void AudioScript::Play(Ref<AudioConfig> config, bool loop) {
    Construct(config, loop);
    // A stop left over from an earlier sound would otherwise cut this one short.
    _tween.Kill();
    if (!loop) {
        _tween = Tweens::After(config->clip()->length(), {this, &AudioScript::Stop});
    }
}

void AudioScript::Stop() {
    // Returning to the pool goes through the manager's instance, which is no longer there.
    if (AudioManager::isDestroyed()) {
        return;
    }
    // After an early stop, the pending one must not fire and return the player a second time.
    _tween.Kill();
    audioSource()->Stop();
    AudioManager::ReturnPool(this);
}

float AudioScript::GetVolume() const {
    const bool isMusic = _config->type() == AudioType::Music;
    // A scale of 0.5 under a group volume of 0.8 gives 0.4.
    return _config->volumeScale() * (isMusic ? AudioManager::volumeMusic() : AudioManager::volumeSound()).value();
}

void AudioScript::UpdateVolume() {
    // There is no volume to work out before the first config has been set.
    if (_config) {
        const float volume = GetVolume();
        audioSource()->SetMute(volume <= 0.f);
        audioSource()->SetVolume(volume);
    }
}

Ref<AudioSource> AudioScript::audioSource() {
    return FetchComponent(*this, _audioSource);
}

void AudioScript::OnStart() {
    AudioManager::volumeSound().eventValueChanged.Add(this, &AudioScript::UpdateVolume);
    AudioManager::volumeMusic().eventValueChanged.Add(this, &AudioScript::UpdateVolume);
    UpdateVolume();  // The saved volumes may have arrived since it began to play.
}

void AudioScript::Construct(Ref<AudioConfig> config, bool loop) {
    _config = config;
    AudioSource& source = *audioSource();
    source.SetEnabled(true);  // Its last taker may have silenced a loop this way.
    source.SetClip(config->clip());
    source.SetLoop(loop);
    source.SetDistances(config->distance().x, config->distance().y);
    source.SetSpatialBlend(config->is3D() ? 1.f : 0.f);
    // Needs the new config, and comes before playback so that the sound does not begin at the
    // previous one's volume.
    UpdateVolume();
    source.Play();
}

}  // namespace Wendle
