#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Platform {

class AudioClip;
class AudioSource;

/// An open OpenAL device, whose voices follow the sources that are playing.
class SoundCard {
public:
    /// Null when there is no sound card.
    static std::unique_ptr<SoundCard> OpenSpeakers();

    /// A device that mixes only when `Mix` asks.
    static std::unique_ptr<SoundCard> OpenMemory(int sampleRate);

    /// Takes the device and its context over.
    SoundCard(ALCdevice* device, ALCcontext* context);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    /// Gives the source a voice if it has none, and brings that up to date. `offset` is from the listener, in its axes.
    void Play(const AudioSource& source, const Vector3& offset);

    /// Frees the voices whose sources have stopped, and the buffers whose clips are gone.
    void ReleaseUnused();

    void SetMuted(bool isMuted);
    void SetPaused(bool isPaused);

    /// Fills left and right samples in turn.
    void Mix(std::span<float> stereo);

private:
    struct Voice {
        ALuint name = 0;
        Ref<const AudioSource> source;
        int take = 0;  ///< Which of the source's plays this is.
    };

    struct Buffer {
        ALuint name = 0;
        Ref<const AudioClip> clip;
    };

    ALuint BufferOf(const AudioClip& clip);

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Voice> _voices;
    std::vector<Buffer> _buffers;
};

}  // namespace Platform
