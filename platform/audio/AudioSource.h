#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class AudioClip;

/// Plays a clip, from its object's place or straight into both ears.
///
///     source->SetClip(clip);
///     source->Play();
///
/// It keeps its own time, unscaled, so it behaves the same with a sound card and without. Switching the component or
/// its object off stops it.
class AudioSource : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    Ref<AudioClip> clip() const { return _clip; }

    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);

    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float volume() const { return _volume; }
    void SetVolume(float volume);

    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }

    /// 0 sounds the same everywhere; 1 comes from the object's place.
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }

    /// Full volume up to the first distance, falling evenly to silence at the second.
    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }
    void SetDistances(float min, float max);

    /// From the start. Does nothing without a clip, or while switched off.
    void Play();
    void Stop();
    bool isPlaying() const { return _isPlaying && _clip; }

    // For `Audio`.

    /// Counts the plays, so that a restart can be told from playing on.
    int take() const { return _take; }
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioClip> _clip;
    bool _playOnEnable = true;
    bool _loop = false;
    bool _mute = false;
    float _volume = 1.f;  ///< From 0 to 1.
    float _spatialBlend = 0.f;
    float _minDistance = 1.f;
    float _maxDistance = 50.f;

    bool _isPlaying = false;
    float _elapsed = 0.f;  ///< Seconds.
    int _take = 0;
};

}  // namespace Platform
