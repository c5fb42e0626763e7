/*
 * Works the debug menu by key, tap and long press, and judges it by the texts on screen and the
 * values it changes. The fixture opens the menu before each test body, so the next F1 closes it.
 */
#include "platform/debug/DebugMenu.h"

#include <gmock/gmock.h>

#include "game/Scripts/Data/DataAds.h"
#include "platform/core/Clock.h"
#include "platform/scene/World.h"
#include "platform/ui/ScrollView.h"
#include "tests/support/UiTest.h"

namespace Game {
namespace {

using namespace Platform;
using testing::Contains;
using testing::HasSubstr;

struct DebugPages : Testing::UiTest {
    DebugPages() {
        Spawn("DebugMenuKey: {}");
        PressF1();
    }

    void PressF1() {
        Key("F1", true);
        Key("F1", false);
    }
};

TEST_F(DebugPages, SwitchesWriteTheSavedValues) {
    TapText("Ads");
    TapText("Interstitial Enabled");
    EXPECT_FALSE(DataAds::interEnabled().value());
    EXPECT_TRUE(DataAds::bannerEnabled().value());
    // The label catches up with the switch on a later frame.
    RunFrames();
    EXPECT_TRUE(ShowsText("Off"));
    PressF1();
    EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(DebugPages, EveryToolHasAPage) {
    const std::pair<const char*, const char*> pages[] = {
        {"Performance Overlay", "Frames a second"},
        {"Log Console", "Show Console"},
        {"System Info", "Cores"},
        {"Time", "Time scale"},
        {"Application", "Version"},
        {"Screen", "1280 x 720"},
        {"Quality Settings", "Picture quality"},
        {"Input", "Acceleration"},
        {"Physics", "Colliders"},
        {"Physics 2D", "Bodies"},
        {"Graphics", "Draw calls"},
    };
    TapText("Tools");
    float offset = 0.f;
    for (const auto& [title, content] : pages) {
        // The list is scrolled again for each page, 88 units further each time, so the third row
        // is sought at offset 176.
        World::Find<ScrollView>()->JumpToOffset(offset);
        TapText(title);
        EXPECT_TRUE(ShowsText(content)) << title;
        Tap(Centre("Back"));
        offset += 88.f;
    }
}

TEST_F(DebugPages, ValuesAreLive) {
    TapText("Tools");
    TapText("Time");
    // Set behind the menu's back, so the new number appears only if the open page reads it again.
    Clock::SetTimeScale(0.25f);
    RunFrames();
    EXPECT_TRUE(ShowsText("0.25"));
}

TEST_F(DebugPages, OverlayAndConsoleStayUpWhenTheMenuCloses) {
    TapText("Tools");
    TapText("Performance Overlay");
    TapText("Show Overlay");
    Tap(Centre("Back"));
    TapText("Log Console");
    TapText("Show Console");
    // With this filter on, the console must show the warning logged below but not the information.
    TapText("Problems Only");
    PressF1();

    framesPerSecond = 30;
    Log::Warning("the lava is cold");
    Log::Info("all is well");
    RunSeconds(2);
    EXPECT_THAT(Texts(), Contains(HasSubstr("30 FPS")));
    EXPECT_THAT(Texts(), Contains(HasSubstr("the lava is cold")));
    EXPECT_THAT(Texts(), testing::Not(Contains(HasSubstr("all is well"))));
}

TEST_F(DebugPages, OnlyALongPressOpensTheMenu) {
    // Closes the menu that the fixture opened, so that isOpen starts out false.
    PressF1();
    Spawn("{UiRect: {_anchors: Fill}, Image: {_isTarget: true}, DebugMenuLongPress: {}}");
    // The short press comes first because the long one leaves the menu open.
    for (const double seconds : {0.7, 1.1}) {
        Down(0, {9, 9});
        RunSeconds(seconds);
        Up(0, {9, 9});
        // A press that went on counting after the release would pass the limit here, as 0.7 + 1
        // seconds is longer than the press that opens the menu.
        RunSeconds(1);
        EXPECT_EQ(DebugMenu::isOpen(), seconds > 1);
    }
}

}  // namespace
}  // namespace Game
