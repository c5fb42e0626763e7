/*
 * Starts the game at its home scene and checks the tiles' progress, the settings and the way back
 * from a mode. Saved values are written before the launch, so the tests show what the game makes
 * of them as it starts. Settings are then changed by pressing the panel's own toggles, and their
 * effect is read from audio, haptics and the ads.
 */
#include <gmock/gmock.h>

#include "game/Scripts/Data/DataAds.h"
#include "game/Scripts/Data/DataEasyObby.h"
#include "game/Scripts/Data/DataParkourRace.h"
#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Data/DataSettings.h"
#include "game/Scripts/Data/MiniGameStatic.h"
#include "game/Scripts/Factory/FactoryEasyObby.h"
#include "game/Scripts/Factory/FactoryParrix.h"
#include "nollex/Ads/NollexAdsSdk.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/device/Haptics.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"
#include "tests/support/ServicesTest.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {
namespace {

using namespace Platform;
using Wendle::AudioManager;

struct Shell : Testing::ServicesTest {
    void GoHome() {
        Nollex::RemoteConfig::CONFIG().ratingEnabled = false;
        engine->Start("Game");
        RunFrames(2);
    }

    void OpenSettings() {
        Tap(Centre("SettingsButton"));
        RunSeconds(0.5);
    }

    static float PanelHeight() { return World::FindNamed("Card")->GetComponent<UiRect>()->height(); }
};

TEST_F(Shell, EachTileShowsItsOwnProgressWithinNoneAndAll) {
    // Four checkpoints have three steps between them, so index 1 is one third of the way, shown as
    // 33.33%.
    FactoryEasyObby::SetCheckpointCount(4);
    DataEasyObby::checkpointIndex().SetValue(1);
    // An index equal to the number of levels means that all are done. The 1000 below lies far past
    // the end and must also read "Completed", not more than all.
    DataParrix::SetLevelIndex(static_cast<int>(FactoryParrix::levelConfigs().size()));
    DataParkourRace::SetLevelIndex(1000);
    GoHome();
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::ranges::count(texts, "Progress: 33.33%"), 1);
    EXPECT_EQ(std::ranges::count(texts, "Completed"), 2);
    // The three tiles without saved progress stay at none, so no tile has taken over another's
    // value.
    EXPECT_EQ(std::ranges::count(texts, "Progress: 0%"), 3);
}

TEST_F(Shell, SavedSettingsApplyAtLaunchAndChangesAtOnce) {
    DataSettings::soundVolume().SetValue(0.4f);
    DataSettings::vibration().SetValue(false);
    DataAds::interEnabled().SetValue(false);
    GoHome();
    EXPECT_EQ(AudioManager::volumeSound().value(), 0.4f);
    EXPECT_FALSE(Haptics::enabled());
    EXPECT_FALSE(Nollex::NollexAdsSdk::IsBannerOKToShow());

    OpenSettings();
    // Sound is pressed twice: from 0.4 it goes to 0 and then to 1, so switching it on again gives
    // full volume and not the saved one. Music is pressed once and ends at 0.
    for (const char* toggle : {"Music", "Sound", "Sound", "Vibration"}) {
        TapText(toggle);
    }
    // Set while the game runs: the banner must be allowed at once, without another launch.
    DataAds::interEnabled().SetValue(true);
    EXPECT_EQ(AudioManager::volumeMusic().value(), 0.f);
    EXPECT_EQ(AudioManager::volumeSound().value(), 1.f);
    EXPECT_TRUE(Haptics::enabled());
    EXPECT_TRUE(Nollex::NollexAdsSdk::IsBannerOKToShow());
}

TEST_F(Shell, SettingsLeadHomeFromAModeEvenWhileItsTimeStandsStill) {
    // Replaces the mode's scene by a canvas with nothing but the settings button, which is all
    // that this path needs.
    Assets::AddText("Scenes/MiniGame_ColorBlock", "children: [{use: UI/Canvas, children: [{use: UI/SettingsButton}]}]");
    GoHome();
    OpenSettings();
    EXPECT_EQ(PanelHeight(), 385.f);
    Tap(Centre("CloseButton"));
    RunSeconds(0.5);

    TapText("Color Block");
    RunSeconds(2);
    ASSERT_TRUE(MiniGameStatic::current());
    EXPECT_EQ(MiniGameStatic::current()->sceneName(), World::activeScene().name);
    // With time stopped, the panel must still open and the change of scene must still go through.
    Clock::SetTimeScale(0.f);
    OpenSettings();
    // The same card is 385 high on the home screen and 110 more inside a mode.
    EXPECT_EQ(PanelHeight(), 495.f);

    TapText("Home");
    RunSeconds(2);
    EXPECT_EQ(World::activeScene().name, "Game");
    // Going home has to restore the time scale as well, or the home scene would stand still.
    EXPECT_EQ(Clock::timeScale(), 1.f);
    EXPECT_FALSE(MiniGameStatic::current());
}

}  // namespace
}  // namespace Game
