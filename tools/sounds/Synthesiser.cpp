/*
 * Renders a recipe by adding up sines and noise, filtering them and laying the notes into one
 * shared mix. `Synthesise` adds the voices first, then the room, then trims the end and scales
 * last, because echoes and the closing fade can both change the peak. A loop has its full length
 * from the start: notes and echoes wrap round in it and its end is not trimmed. One noise
 * generator serves the whole recipe, so the order of noisy voices affects the samples.
 */
#include "tools/sounds/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <stdexcept>

#include "tools/sounds/Score.h"

namespace Sounds {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
// 10800 Hz, a little below the 12000 Hz that is the limit at this sample rate. It bounds both the
// partials and the filters.
constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr float kRoomTail = 1.f;      ///< Seconds in which the room dies away.
constexpr float kInaudible = 0.002f;  ///< Of the peak.
constexpr float kEndFade = 0.01f;     ///< Seconds.
constexpr float kVibratoHertz = 6.5f;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

/// One sine of a timbre. Building tones from sines, and leaving out those that are too high, keeps them from aliasing.
struct Partial {
    float ratio;
    float level;
    float damping;  ///< Per second, on top of the voice's own decay.
};

// A stride of 2 gives the odd harmonics alone. The third has a level of 1/3 with a falloff of 1,
// and 1/9 with 2.
std::vector<Partial> Harmonics(int stride, float falloff) {
    std::vector<Partial> partials;
    for (int harmonic = 1; harmonic <= 15; harmonic += stride) {
        const auto ratio = static_cast<float>(harmonic);
        partials.push_back({ratio, std::pow(ratio, -falloff), 0});
    }
    return partials;
}

std::vector<Partial> PartialsOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Sine:
            return {{1, 1, 0}};
        case Timbre::Triangle:
            return Harmonics(2, 2);
        case Timbre::Square:
            return Harmonics(2, 1);
        case Timbre::Saw:
            return Harmonics(1, 1);
        case Timbre::Pluck:
            return {{1, 1, 0}, {2, 0.5f, 5}, {3, 0.3f, 10}, {4, 0.16f, 16}, {5, 0.08f, 24}};
        case Timbre::Marimba:
            return {{1, 1, 0}, {4, 0.3f, 22}, {10, 0.06f, 70}};
        case Timbre::Bell:
            return {{1, 1, 0}, {2, 0.35f, 3}, {3.01f, 0.14f, 7}, {4.2f, 0.08f, 14}};
        case Timbre::Metal:
            return {{1, 1, 0}, {1.51f, 0.6f, 4}, {2.32f, 0.6f, 7}, {3.17f, 0.4f, 12}, {4.73f, 0.3f, 20}};
        case Timbre::Noise:
            break;
    }
    return {};
}

/// A two-pole state-variable filter, which stays stable while its cut-off moves.
class Filter {
public:
    // A call moves the state on by one sample, so each signal needs its own filter and one call
    // per sample.
    float LowPass(float input, float hertz) {
        Step(input, hertz);
        return _low;
    }

    float HighPass(float input, float hertz) {
        Step(input, hertz);
        return input - kDamping * _band - _low;
    }

private:
    static constexpr float kDamping = 1.2f;

    void Step(float input, float hertz) {
        // The cap holds the angle at 0.45 pi or less; the tangent has no bound as it nears half
        // pi.
        const float gain = std::tan(std::numbers::pi_v<float> * std::min(hertz, kHighestHertz) / kSampleRate);
        _band = (_bandState + gain * (input - _lowState)) / (1 + gain * (gain + kDamping));
        _low = _lowState + gain * _band;
        _bandState = 2 * _band - _bandState;
        _lowState = 2 * _low - _lowState;
    }

    float _band = 0;
    float _low = 0;
    float _bandState = 0;
    float _lowState = 0;
};

// The release counts from the end of `held` and is squared, to fade gently at the end. With 0.1 s
// held and a release of 0.04 s, the factor at 0.12 s is 0.5 * 0.5 = 0.25.
float Envelope(const Voice& voice, float time, float held) {
    const float rise = std::min(time / voice.attack, 1.f);
    const float decay = voice.decay > 0 ? std::exp(-time / voice.decay) : 1.f;
    const float release = std::clamp(1 - (time - held) / voice.release, 0.f, 1.f);
    return rise * decay * release * release;
}

Samples RenderNote(const Voice& voice, const Note& note, std::minstd_rand& noise) {
    const std::vector<Partial> partials = PartialsOf(voice.timbre);
    const float held = voice.step * static_cast<float>(note.steps);
    Samples samples(ToSamples(held + voice.release));
    Filter lowPass;
    Filter highPass;
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float progress = std::min(time / held, 1.f);
        const double semitones = voice.glide * progress + voice.vibrato * std::sin(kTurn * kVibratoHertz * time);
        const double hertz = note.hertz * std::exp2(semitones / 12);
        // The pitch moves, so the phase is summed up sample by sample to stay continuous. It is
        // not wrapped at a full turn, since a partial with a ratio such as 1.51 would jump there.
        phase += kTurn * hertz / kSampleRate;

        // A hit without pitch has 0 hertz, so its phase stays 0 and its sines add nothing; it is
        // heard only with `Timbre::Noise`.
        float value = voice.timbre == Timbre::Noise ? static_cast<float>(noise() % 2001) / 1000 - 1 : 0;
        for (const Partial& partial : partials) {
            // Checked for each sample because the pitch moves. At 880 Hz the twelfth harmonic
            // (10560 Hz) sounds and the thirteenth (11440 Hz) does not.
            if (hertz * partial.ratio < kHighestHertz) {
                value += partial.level * std::exp(-partial.damping * time) *
                         static_cast<float>(std::sin(phase * partial.ratio));
            }
        }
        const float sweep = std::exp2(voice.sweep * progress);
        if (voice.lowPass > 0) {
            value = lowPass.LowPass(value, voice.lowPass * sweep);
        }
        if (voice.highPass > 0) {
            value = highPass.HighPass(value, voice.highPass * sweep);
        }
        samples[i] = value * voice.gain * Envelope(voice, time, held);
    }
    return samples;
}

/// Adds a voice to the mix. A loop keeps its length, and what rings past its end sounds at its start.
void AddVoice(const Voice& voice, bool isLoop, std::minstd_rand& noise, Samples& mix) {
    const Score score = Score::Parse(voice.notes);
    for (int pass = 0; pass < voice.times; ++pass) {
        for (const Note& note : score.notes) {
            // Counted from the whole number of steps, so that rounding does not pile up. With 8
            // steps of 0.1 s, step 3 of the third pass starts 1.9 s after `at`.
            const size_t start =
                ToSamples(voice.at + static_cast<double>(voice.step) * (pass * score.steps + note.step));
            const Samples samples = RenderNote(voice, note, noise);
            if (!isLoop) {
                mix.resize(std::max(mix.size(), start + samples.size()));
            }
            for (size_t i = 0; i < samples.size(); ++i) {
                // Without a loop the mix has just grown to fit and nothing wraps. In a loop of
                // 48000 samples, a note of 3360 that starts at 47000 puts its last 2360 at the
                // front.
                mix[(start + i) % mix.size()] += samples[i];
            }
        }
    }
}

/// A small room: damped echoes whose lengths share no factor. A loop goes through twice, so that it starts with the
/// echoes of its own end.
void AddRoom(float amount, bool isLoop, Samples& mix) {
    constexpr size_t kEchoLengths[] = {607, 691, 773, 859, 953, 1051};
    constexpr float kFeedback = 0.78f;
    if (!isLoop) {
        mix.resize(mix.size() + ToSamples(kRoomTail));
    }
    // Every echo line is fed from this copy; reading `mix` would feed one line's echoes into the
    // next.
    const Samples dry = mix;
    const size_t warmUp = isLoop ? dry.size() : 0;
    for (const size_t length : kEchoLengths) {
        Samples line(length);
        float damped = 0;
        for (size_t i = 0; i < warmUp + dry.size(); ++i) {
            // The slot holds what was stored `length` samples ago, so it must be read before it is
            // overwritten below.
            float& slot = line[i % length];
            if (i >= warmUp) {
                mix[i - warmUp] += slot * amount / std::size(kEchoLengths);
            }
            damped = std::lerp(damped, slot, 0.6f);
            slot = dry[i % dry.size()] + damped * kFeedback;
        }
    }
}

float PeakOf(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

// Needs a mix that is not silent: the loudest sample is then above the floor and stops the loop
// before the mix runs empty.
void TrimEnd(Samples& mix) {
    const float floor = PeakOf(mix) * kInaudible;
    while (std::abs(mix.back()) < floor) {
        mix.pop_back();
    }
    const size_t fade = std::min(ToSamples(kEndFade), mix.size());
    for (size_t i = 0; i < fade; ++i) {
        // The last sample is multiplied by 0, so the clip ends without a click.
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
    const bool isLoop = recipe.loop > 0;
    std::minstd_rand noise;
    Samples mix(ToSamples(recipe.loop));
    for (const Voice& voice : recipe.voices) {
        AddVoice(voice, isLoop, noise, mix);
    }
    // Also true of an empty mix, as from a recipe without voices. It guards `TrimEnd` and the
    // division by the peak.
    if (PeakOf(mix) == 0) {
        throw std::invalid_argument("it is silent; give it a voice with notes");
    }
    if (recipe.room > 0) {
        AddRoom(recipe.room, isLoop, mix);
    }
    if (!isLoop) {
        TrimEnd(mix);
    }
    const float scale = recipe.peak / PeakOf(mix);
    for (float& sample : mix) {
        sample *= scale;
    }
    return mix;
}

}  // namespace Sounds
