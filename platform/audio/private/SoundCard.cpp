/*
 * Plays sources through OpenAL, giving each playing source a voice and each clip a buffer that its
 * voices share. `Play` makes a voice on first sight and afterwards only updates it, while
 * `ReleaseUnused` frees what is over. Voices hold the `take` they were started for, which is how a
 * restart is noticed. The AL calls act on the current context, which the constructor sets.
 */
#include "platform/audio/private/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace Platform {
namespace {

// Owns the device from here on, so it must be closed when no context can be made.
std::unique_ptr<SoundCard> Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) {
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<SoundCard>(device, context);
}

void Configure(ALuint voice, const AudioSource& source, const Vector3& offset) {
    // Muting sets the gain to zero and leaves the voice running, so unmuting picks the sound up
    // further on.
    alSourcef(voice, AL_GAIN, source.mute() ? 0.f : source.volume());
    alSourcei(voice, AL_LOOPING, source.loop());
    alSourcef(voice, AL_REFERENCE_DISTANCE, source.minDistance());
    alSourcef(voice, AL_MAX_DISTANCE, source.maxDistance());
    // An offset of (1, 2, 3) becomes (1, 2, -3).
    alSource3f(voice, AL_POSITION, offset.x, offset.y, -offset.z);  // OpenAL is right-handed.
}

}  // namespace

std::unique_ptr<SoundCard> SoundCard::OpenSpeakers() {
    // The limiter keeps many sounds at once from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundCard> SoundCard::OpenMemory(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundCard::SoundCard(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(_context);
    // Needs the current context set above. With distances 1 and 50, a source at 25.5 plays at half
    // its volume.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
}

SoundCard::~SoundCard() {
    // Voices go before buffers, because OpenAL refuses to delete a buffer that is attached to a
    // source. The context is released before it is destroyed, and the device closes last.
    for (const Voice& voice : _voices) {
        alDeleteSources(1, &voice.name);
    }
    for (const Buffer& buffer : _buffers) {
        alDeleteBuffers(1, &buffer.name);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void SoundCard::Play(const AudioSource& source, const Vector3& offset) {
    const auto found = std::ranges::find_if(_voices, [&](const Voice& voice) { return voice.source == &source; });
    if (found != _voices.end()) {
        Configure(found->name, source, offset);
        return;
    }
    ALuint name = 0;
    alGenSources(1, &name);
    if (name == 0) {
        return;  // Every voice is taken, and among so many one more will not be missed.
    }
    alSourcei(name, AL_BUFFER, static_cast<ALint>(BufferOf(*source.clip())));
    Configure(name, source, offset);
    alSourcePlay(name);
    _voices.push_back({name, &source, source.take()});
}

void SoundCard::ReleaseUnused() {
    std::erase_if(_voices, [](const Voice& voice) {
        // A source that is gone, has stopped or was started again ends the voice.
        const bool isOver = !voice.source || !voice.source->isPlaying() || voice.source->take() != voice.take;
        if (isOver) {
            alDeleteSources(1, &voice.name);
        }
        return isOver;
    });
    std::erase_if(_buffers, [](const Buffer& buffer) {
        if (!buffer.clip) {
            alDeleteBuffers(1, &buffer.name);
        }
        return !buffer.clip;
    });
}

void SoundCard::SetMuted(bool isMuted) {
    alListenerf(AL_GAIN, isMuted ? 0.f : 1.f);
}

void SoundCard::SetPaused(bool isPaused) {
    for (const Voice& voice : _voices) {
        ALint state = 0;
        alGetSourcei(voice.name, AL_SOURCE_STATE, &state);
        if (isPaused) {
            alSourcePause(voice.name);
        } else if (state == AL_PAUSED) {
            alSourcePlay(voice.name);
        }
    }
}

void SoundCard::Mix(std::span<float> stereo) {
    // OpenAL counts frames, so 96 floats are 48.
    alcRenderSamplesSOFT(_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

ALuint SoundCard::BufferOf(const AudioClip& clip) {
    const auto found = std::ranges::find_if(_buffers, [&](const Buffer& buffer) { return buffer.clip == &clip; });
    if (found != _buffers.end()) {
        return found->name;
    }
    ALuint name = 0;
    alGenBuffers(1, &name);
    // Stored before reading, so that a clip that fails keeps its empty buffer and is neither read
    // nor logged again at the next play.
    _buffers.push_back({name, &clip});
    try {
        const Wave wave = clip.Read();
        alBufferData(name, AL_FORMAT_MONO16, wave.samples.data(),
                     static_cast<ALsizei>(wave.samples.size() * sizeof(int16_t)), wave.sampleRate);
    } catch (const std::exception& error) {
        Log::Error("{}: {}; it plays in silence", clip.Path(), error.what());
    }
    return name;
}

}  // namespace Platform
