/*
 * Plays clips through AudioManager and checks when a player goes back to the pool, is given out
 * again, and how loud it is. A player is recognised as reused when a later Play returns the same
 * object. Time is driven by the engine's frames, measured against the length of the sound's clip.
 */
#include "wendle/Runtime/Audio/AudioManager.h"

#include "platform/assets/Assets.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "tests/support/EngineTest.h"

namespace Wendle {
namespace {

using namespace Platform;

// The base class has started the engine before these members load their assets. The length is
// taken from the sound, so it must be declared after it.
struct PooledAudio : Testing::EngineTest {
    static Ref<AudioConfig> Config(const std::string& name, const std::string& fields) {
        Assets::AddText(name, "{type: AudioConfig, " + fields + "}");
        return Assets::Load<AudioConfig>(name);
    }

    Ref<AudioConfig> sound = Config("Sound", "_clip: Audio/Win.wav, _volumeScale: 0.5");
    Ref<AudioConfig> music = Config("Music", "_clip: Audio/Click.wav, _type: Music");
    float length = sound->clip()->length();
};

TEST_F(PooledAudio, PlayerReturnsAfterTheClipsLengthInScaledTime) {
    const Ref<AudioScript> player = AudioManager::Play(sound);
    Clock::SetTimeScale(0.5f);
    // At half speed the clip takes twice its length, so the player is checked 0.1 seconds before
    // that moment and 0.1 after it.
    RunSeconds(2 * length - 0.1);
    EXPECT_TRUE(player->isActiveAndEnabled());
    RunSeconds(0.2);
    EXPECT_FALSE(player->isActiveAndEnabled());
    EXPECT_EQ(AudioManager::Play(music), player);
}

TEST_F(PooledAudio, LoopPlaysOnThroughSceneChangesAndEarlierTimers) {
    const Ref<AudioScript> player = AudioManager::Play(sound);
    // The player is given a looping clip while the timer of the first sound still runs. Waiting
    // for that sound's length and a second more shows that the old timer no longer returns it.
    player->Play(music, true);
    Assets::AddText("Scenes/Next", "children: []");
    engine->Start("Next");
    RunSeconds(length + 1);
    EXPECT_TRUE(player->audioSource()->isPlaying());

    player->Stop();
    EXPECT_FALSE(player->audioSource()->isPlaying());
    // The first Stop gave the player back, so a second one is an error of the caller.
    EXPECT_THROW(player->Stop(), std::logic_error);
}

TEST_F(PooledAudio, PlayerThatWasReturnedSilencedIsHeardAgain) {
    const Ref<AudioScript> player = AudioManager::Play(music, true);
    player->audioSource()->SetEnabled(false);
    player->Stop();
    // Getting the same player matters here: a fresh one would be heard anyway and prove nothing.
    ASSERT_EQ(AudioManager::Play(sound), player);
    EXPECT_TRUE(player->audioSource()->isPlaying());
}

TEST_F(PooledAudio, EachPlayerFollowsItsOwnKindsVolume) {
    const Ref<AudioSource> soundSource = AudioManager::Play(sound)->audioSource();
    const Ref<AudioSource> musicSource = AudioManager::Play(music, true)->audioSource();
    AudioManager::volumeSound().SetValue(0.8f);  // Before the players' first frame.
    RunFrames();
    AudioManager::volumeMusic().SetValue(0.f);
    // No frame runs after the change, so a volume of 0 must mute the playing source at once.
    EXPECT_TRUE(musicSource->mute());
    EXPECT_FALSE(soundSource->mute());
    // The config's scale of 0.5 times the sound volume of 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(soundSource->volume(), 0.4f);

    AudioManager::volumeMusic().SetValue(0.5f);
    EXPECT_FALSE(musicSource->mute());
    EXPECT_FLOAT_EQ(musicSource->volume(), 0.5f);
}

TEST_F(PooledAudio, ConfigWithoutClipTakesNoPlayer) {
    EXPECT_FALSE(AudioManager::Play(Config("Empty", "_is3D: true")));
    // The missing clip is noticed before a manager is created.
    EXPECT_FALSE(AudioManager::hasInstance());
}

}  // namespace
}  // namespace Wendle
