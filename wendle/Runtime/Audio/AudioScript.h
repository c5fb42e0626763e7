#pragma once

#include "platform/tween/Tween.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class AudioSource;
}

namespace Wendle {

class AudioConfig;

/// One of `AudioManager`'s pooled players. It is its taker's until it stops, and may then be handed to someone else.
class AudioScript final : public CachedComponent {
public:
    static void Describe(Platform::Fields<AudioScript>& fields);

    /// Without `loop`, it stops by itself when the clip's length has passed in scaled time.
    void Play(Platform::Ref<AudioConfig> config, bool loop);

    /// Goes back to the pool; stopping twice is a mistake. Does nothing while the application quits.
    void Stop();

    float GetVolume() const;
    void UpdateVolume();

    Platform::Ref<Platform::AudioSource> audioSource();

private:
    void OnStart() override;
    void Construct(Platform::Ref<AudioConfig> config, bool loop);

    Platform::Ref<AudioConfig> _config;
    Platform::Ref<Platform::AudioSource> _audioSource;
    Platform::Tween _tween;  ///< The pending stop.
};

}  // namespace Wendle
