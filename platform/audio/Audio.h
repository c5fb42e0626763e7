#pragma once

#include <vector>

namespace Platform {

class AudioSource;

/// Makes the playing `AudioSource`s heard, from where the main camera stands. Until an output is opened, and wherever
/// none can be, they play on in silence.
///
///     Audio::OpenSpeakers();   // Once, after making the engine. From then on, work the sources.
class Audio {
public:
    /// False, after a line in the log, when there is no sound card.
    static bool OpenSpeakers();

    /// For tests: sends the sound to `Mix` in place of a sound card.
    static void OpenMemory();

    /// The next `seconds` of sound, left and right samples in turn. Needs `OpenMemory`.
    static std::vector<float> Mix(float seconds);

    /// Silences everything without stopping it, as behind an ad. Each `Mute` needs its `Unmute`.
    static void Mute();
    static void Unmute();
    static bool isMuted();

    static int playingCount();

    // For `AudioSource`.

    static void Follow(AudioSource& source);

    // For the engine.

    /// Once a frame, after the camera has moved.
    static void Step();

    /// Sound stands still while the application is paused.
    static void SetPaused(bool isPaused);
};

}  // namespace Platform
