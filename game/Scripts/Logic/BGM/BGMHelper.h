#pragma once

#include "wendle/Runtime/Audio/AudioConfig.h"

namespace Game {

/// The music, which plays on across scene changes.
class BGMHelper {
public:
    /// Loops it, unless that clip is already playing.
    static void Play(Platform::Ref<Wendle::AudioConfig> config);
    static void Stop();
};

}  // namespace Game
