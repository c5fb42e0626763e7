/*
 * Holds the settings and the play state of one source, without touching a sound device. `Play`
 * resets the clock and signs up with `Audio`, which then calls `Advance` each frame until the clip
 * has run out.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/fields/Fields.h"

namespace Platform {

const Registration<AudioSource> kRegistration;

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("_clip", &AudioSource::_clip);
    fields.Add("_playOnEnable", &AudioSource::_playOnEnable);
    fields.Add("_loop", &AudioSource::_loop);
    fields.Add("_mute", &AudioSource::_mute);
    fields.Add("_volume", &AudioSource::_volume);
    fields.Add("_spatialBlend", &AudioSource::_spatialBlend);
    fields.Add("_minDistance", &AudioSource::_minDistance);
    fields.Add("_maxDistance", &AudioSource::_maxDistance);
    fields.Show("_isPlaying", &AudioSource::_isPlaying);
    fields.Method("Play", &AudioSource::Play);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != _clip) {
        Stop();
        _clip = clip;
    }
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::SetDistances(float min, float max) {
    _minDistance = min;
    _maxDistance = max;
}

void AudioSource::Play() {
    if (_clip && isActiveAndEnabled()) {
        _isPlaying = true;
        _elapsed = 0.f;
        // A new number tells the sound card to start a fresh voice.
        ++_take;
        Audio::Follow(*this);
    }
}

void AudioSource::Stop() {
    _isPlaying = false;
}

void AudioSource::Advance(float seconds) {
    // Checked before time is added: a 1 second clip in steps of 0.4 stops on the fourth call,
    // which finds 1.2. `isPlaying` also ensures that there is a clip.
    if (isPlaying() && !_loop && _elapsed >= _clip->length()) {
        Stop();
    }
    _elapsed += seconds;
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Platform
