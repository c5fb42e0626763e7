/*
 * Plays named sounds through the manager and flips its stored switches with button taps.
 * SpawnManager builds the speakers from one silent template, so a source that plays was started by
 * a test's own call or tap. Results are read from the audio sources, the preferences and the
 * rumble event.
 */
#include "nollex/Sound/SoundManager.h"

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Haptics.h"
#include "platform/scene/World.h"
#include "platform/storage/Preferences.h"
#include "tests/support/UiTest.h"

namespace Nollex {
namespace {

using namespace Platform;

struct SdkSounds : Testing::UiTest, Object {
    void SpawnManager() {
        Assets::AddText("Speaker",
                        "{AudioSource: {_clip: Audio/Win.wav, _playOnEnable: false, _volume: 0.7}, Sound: {}}");
        // The second Click is deliberate, and the order of the children matters: the name after it
        // must stay unknown to the manager.
        Spawn(R"(
SoundManager: {}
children:
  - {use: Speaker, name: Click}
  - {use: Speaker, name: Theme, Sound: {isMusic: true}}
  - {use: Speaker, name: Click}
  - {use: Speaker, name: AfterTheDouble})");
    }

    void TapButton(const std::string& components) {
        Spawn("{UiRect: {_anchors: Fill}, Label: {_text: Tap, _isTarget: true}, " + components + "}");
        RunFrames();
        TapText("Tap");
    }

    static AudioSource& Source(const std::string& name) { return *World::FindNamed(name)->GetComponent<AudioSource>(); }
};

TEST_F(SdkSounds, RegisterStopsAtADoubleName) {
    SpawnManager();
    for (const char* name : {"Click", "AfterTheDouble", "Unknown"}) {
        SoundManager::Play(name);
    }
    EXPECT_TRUE(Source("Click").isPlaying());
    EXPECT_FALSE(Source("AfterTheDouble").isPlaying());
}

TEST_F(SdkSounds, StoredSwitchSilencesSoundsButNotMusicOrVibration) {
    // Stored before the manager exists, as a choice left by an earlier run would be.
    Preferences::SetInt("onSound", 0);
    SpawnManager();
    int rumbles = 0;
    Haptics::eventRumble().Add(this, [&] { ++rumbles; });
    TapButton("BtnSound: {vibrate: true}");
    SoundManager::Play("Theme");
    EXPECT_FALSE(Source("Click").isPlaying());
    EXPECT_TRUE(Source("Theme").isPlaying());
    EXPECT_EQ(rumbles, 1);
}

TEST_F(SdkSounds, SwitchButtonFlipsAndStoresAllOfItsSwitches) {
    SpawnManager();
    TapButton(
        "Button: {}, BtnOnOffSound: {music: true, vibration: true, bodyOn: Lit, bodyOff: Dark}, "
        "children: [{name: Lit}, {name: Dark}]");
    // Switching music off turns its volume to 0.
    EXPECT_EQ(Source("Theme").volume(), 0.f);
    // The fallback is 1, so a 0 can only come from storage.
    EXPECT_EQ(Preferences::GetInt("onVibration", 1), 0);
    // The button names music and vibration only, so sounds stay on.
    EXPECT_TRUE(SoundManager::onSound());
    EXPECT_FALSE(World::FindNamed("Lit"));

    TapText("Tap");
    // The volume returns to the 0.7 of the speaker, not to 1.
    EXPECT_EQ(Source("Theme").volume(), 0.7f);
    EXPECT_FALSE(World::FindNamed("Dark"));
}

}  // namespace
}  // namespace Nollex
