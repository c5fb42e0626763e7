#pragma once

#include "platform/scene/Component.h"

namespace Wendle {
class AudioConfig;
}  // namespace Wendle

namespace Game {

/// A sound for a data file to wire to an event, at the player's volume: `[{on: ., call: SoundCue.Play}]`.
class SoundCue : public Platform::Component {
public:
    static void Describe(Platform::Fields<SoundCue>& fields);

    void Play();

private:
    Platform::Ref<Wendle::AudioConfig> _sfx;
};

}  // namespace Game
