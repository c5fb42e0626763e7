/*
 * Measures what the mixer produces, without a sound card, and checks the sound files themselves.
 * MixedAudio mixes into memory and compares the loudness at each ear while the source is moved or
 * silenced. SilentAudio opens no output and checks that a sound still ends on time, then reads
 * every wave file for faults that would be heard.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <numeric>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

// Loudness below this counts as silent, leaving room for rounding in the mix.
constexpr float kSilence = 1e-4f;

struct MixedAudio : Testing::EngineTest {
    MixedAudio() {
        Audio::OpenMemory();
        Spawn("{at: [0, 0, -5], rotate: 90, Camera: {}}");  // It looks along +x, so its right is -z.
    }

    /// The loudness at the left ear and at the right, over one turn of the loop.
    Vector2 Listen() {
        // Changes to the scene need a frame before the mixer is asked for samples.
        RunFrames();
        Audio::Mix(0.1f);  // Changes are eased in.
        // One whole turn of the loop holds the same samples wherever it starts, so measurements
        // can be compared.
        const std::vector<float> stereo = Audio::Mix(source->clip()->length());
        Vector2 energy;
        for (size_t index = 0; index < stereo.size(); ++index) {
            // Left and right samples alternate, so even places belong to the left ear. Both sums
            // are divided by the count for both ears, which does not affect the ratios tested.
            energy[index % 2] += stereo[index] * stereo[index] / static_cast<float>(stereo.size());
        }
        return {std::sqrt(energy.x), std::sqrt(energy.y)};
    }

    Vector2 ListenFrom(const Vector3& position) {
        source->transform()->SetPosition(position);
        return Listen();
    }

    Ref<AudioSource> source =
        Spawn("AudioSource: {_clip: Audio/Jump.wav, _loop: true, _minDistance: 2, _maxDistance: 10}")
            ->GetComponent<AudioSource>();
};

TEST_F(MixedAudio, PlacedSoundFadesWithDistanceAndComesFromItsSide) {
    // The source is not yet placed in space, so even at 100 units, far past its maximum of 10, it
    // is heard in full.
    const float full = Length(ListenFrom({100, 0, 0}));
    EXPECT_GT(full, 0.05f);

    source->SetSpatialBlend(1.f);
    EXPECT_NEAR(Length(ListenFrom({2, 0, -5})) / full, 1.f, 0.05f);
    // Halfway between the distances 2 and 10 lies 6: (10 - 6) / (10 - 2) = 0.5.
    EXPECT_NEAR(Length(ListenFrom({6, 0, -5})) / full, 0.5f, 0.05f);
    EXPECT_LT(Length(ListenFrom({11, 0, -5})), kSilence);

    // 2 units along -z from the camera is straight to its right and within the full-volume
    // distance.
    const Vector2 fromTheRight = ListenFrom({0, 0, -7});
    EXPECT_GT(fromTheRight.y, 2 * fromTheRight.x);
}

TEST_F(MixedAudio, EachWayOfSilencingIsUndone) {
    const std::pair<const char*, std::function<void(bool)>> silencers[] = {
        {"mute", [&](bool isSilent) { source->SetMute(isSilent); }},
        {"switch off", [&](bool isSilent) { source->SetEnabled(!isSilent); }},
        {"mute all", [](bool isSilent) { (isSilent ? Audio::Mute : Audio::Unmute)(); }},
        {"pause", [&](bool isSilent) { engine->SetPaused(isSilent); }},
    };
    for (const auto& [name, silence] : silencers) {
        silence(true);
        EXPECT_LT(Length(Listen()), kSilence) << name;
        silence(false);
        // Hearing the sound again after each way also keeps one silencer from hiding the failure
        // of the next.
        EXPECT_GT(Length(Listen()), 0.05f) << name;
    }
}

using SilentAudio = Testing::EngineTest;

TEST_F(SilentAudio, SoundLastsItsLengthWithoutACard) {
    const float length = Spawn("AudioSource: {_clip: Audio/Win.wav}")->GetComponent<AudioSource>()->clip()->length();
    // Stops 0.1 seconds short of the end, and the next step goes 0.1 seconds past it.
    RunSeconds(length - 0.1);
    EXPECT_EQ(Audio::playingCount(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(Audio::playingCount(), 0);
}

TEST_F(SilentAudio, ClipsNeitherClipNorClickAtTheirEnds) {
    int checked = 0;
    for (const std::string& path : Assets::ListAll()) {
        if (!path.ends_with(".wav")) {
            continue;
        }
        SCOPED_TRACE(path);
        const AudioClip& clip = *Assets::Load<AudioClip>(path);
        const std::vector<int16_t> samples = clip.Read().samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The signs turn both 16-bit values into int, which gives std::max one type and lets
        // -(-32768) fit.
        EXPECT_LT(std::max(-lowest, +highest), 0.9 * INT16_MAX);
        // The average should be near zero. A constant offset would click whenever the sound starts
        // or stops.
        EXPECT_LT(std::abs(std::reduce(samples.begin(), samples.end(), 0.) / samples.size()), 0.01 * INT16_MAX);
        // The last sample must nearly meet the first, or a loop would click at the seam.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02 * INT16_MAX);
        EXPECT_TRUE(!clip.name().starts_with("Music") || clip.length() >= 20.f);
        ++checked;
    }
    // Without this the test would pass if no wave file were found.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace Platform
