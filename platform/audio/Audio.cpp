/*
 * Keeps the list of started sources and, once a frame, moves their time on and passes them to the
 * sound card. `AudioSource::Play` enters a source through `Follow`; `Step` advances it, drops it
 * when it has stopped, and has the card bring its voice up to date. Time runs without a card too,
 * so playback ends at the same moment either way.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/private/SoundCard.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

constexpr int kMemorySampleRate = 48000;

struct State {
    State() {
        constexpr size_t kRoomForSources = 32;  ///< More sounding at once cost memory as they start.
        sources.reserve(kRoomForSources);
    }

    std::unique_ptr<SoundCard> card;
    std::vector<Ref<AudioSource>> sources;  ///< Those that have been started and were not yet seen to stop.
    int mutes = 0;
    bool isPaused = false;
};

State& state() {
    return RunState<State>::Get();
}

bool IsPlaying(const Ref<AudioSource>& source) {
    return source && source->isPlaying();
}

/// A blend below 1 draws the source in towards the listener, where it has neither side nor distance.
Vector3 OffsetFromListener(const AudioSource& source) {
    const Ref<Camera> camera = Camera::main();
    if (!camera || source.spatialBlend() <= 0.f) {
        return {};
    }
    const Transform& listener = *camera->transform();
    const Vector3 offset = listener.InverseTransformDirection(source.transform()->position() - listener.position());
    // At a blend of 0.5, a source 10 units away is placed at 5.
    return offset * Clamp01(source.spatialBlend());
}

}  // namespace

bool Audio::OpenSpeakers() {
    state().card = SoundCard::OpenSpeakers();
    if (!state().card) {
        Log::Info("No sound card could be opened; playing in silence");
    }
    return state().card != nullptr;
}

void Audio::OpenMemory() {
    state().card = SoundCard::OpenMemory(kMemorySampleRate);
    if (!state().card) {
        throw std::runtime_error("this OpenAL cannot mix into memory");
    }
}

std::vector<float> Audio::Mix(float seconds) {
    // Half a second is 24000 frames, so 48000 floats. They start at zero, which is silence if no
    // card is open.
    std::vector<float> stereo(2 * static_cast<size_t>(seconds * kMemorySampleRate));
    if (state().card) {
        state().card->Mix(stereo);
    }
    return stereo;
}

void Audio::Mute() {
    ++state().mutes;
}

void Audio::Unmute() {
    --state().mutes;
}

bool Audio::isMuted() {
    return state().mutes > 0;
}

int Audio::playingCount() {
    // Counts afresh, since stopped sources stay in the list until the next `Step`.
    return static_cast<int>(std::ranges::count_if(state().sources, IsPlaying));
}

void Audio::Follow(AudioSource& source) {
    // A restarted source must not be listed twice, or `Step` would advance it twice a frame.
    std::erase(state().sources, &source);
    state().sources.emplace_back(&source);
}

void Audio::Step() {
    auto& [card, sources, mutes, isPaused] = state();
    if (isPaused) {
        return;
    }
    for (const Ref<AudioSource>& source : sources) {
        if (source) {
            source->Advance(Clock::unscaledDeltaTime());
        }
    }
    // Also removes destroyed sources, which is why the loop below may dereference without a check.
    std::erase_if(sources, std::not_fn(IsPlaying));
    if (card) {
        card->SetMuted(mutes > 0);
        // Must come before `Play`: a restarted source loses its old voice here and gets a new one
        // below.
        card->ReleaseUnused();
        for (const Ref<AudioSource>& source : sources) {
            card->Play(*source, OffsetFromListener(*source));
        }
    }
}

void Audio::SetPaused(bool isPaused) {
    state().isPaused = isPaused;
    if (state().card) {
        state().card->SetPaused(isPaused);
    }
}

}  // namespace Platform
