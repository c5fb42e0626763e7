/*
 * Opens the win, lose and revive screens and the booster offers over tiny stand-alone scenes, and
 * presses their buttons with ads that fill or do not. What a screen tells its mode is gathered in
 * one list, in order, so a test can prove both that an answer came and that no extra one did. Ad
 * events, the active scene and the visible texts are checked beside it.
 */
#include <gmock/gmock.h>

#include "game/Scripts/Event/Booster/Event_Booster.h"
#include "game/Scripts/Logic/Result/ResultLose.h"
#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "nollex/NollexSDK.h"
#include "platform/assets/Assets.h"
#include "platform/assets/SceneLoad.h"
#include "platform/scene/World.h"
#include "tests/support/ServicesTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {
namespace {

using namespace Platform;
using testing::Contains;
using testing::ElementsAre;

struct PaidScreens : Testing::ServicesTest {
    void Start(const std::string& ads = "fill") {
        Relaunch();
        Assets::AddText("Scenes/Game", "children: []");
        // The marker is the scene's one object. A reference to it outlives no reload, which tells
        // a scene that stayed from one loaded again under the same name.
        Assets::AddText("Scenes/Mode", "children: [{name: Marker}]");
        SceneLoad::LoadNow("Mode");
        BeRegularPlayer(ads);
        Nollex::NollexSDK::Init();
        RunSeconds(1);
    }

    template <class Screen>
    Ref<Screen> Open(const std::string& path) {
        // The push is not waited for, so a second has to run before the screen can be found.
        Wendle::ViewHelper::PushAsync(AssetRef(path)).Forget();
        RunSeconds(1);
        return World::Find<Screen>();
    }

    Ref<ResultRevive> OpenRevive() {
        const Ref<ResultRevive> screen = Open<ResultRevive>("Screens/ResultRevive");
        screen->Construct(AdsPlacement::Parrix_Revive_OK, AdsPlacement::Parrix_Revive_Cancel,
                          {&mode, [this](bool isRevived) { answers.push_back(isRevived); }});
        return screen;
    }

    // The ad can be closed after about 3 seconds; the time after that lets the reward or the way
    // out take effect.
    void WatchAd() {
        RunSeconds(3.1);
        TapText("Close");
        RunSeconds(1.5);
    }

    // Owner of the callbacks handed to the screens. It belongs to the fixture and so outlives any
    // scene change.
    Object mode;
    // Not cleared between the steps of a test, so expectations cover all answers so far.
    std::vector<bool> answers;
};

TEST_F(PaidScreens, EachWayOutShowsItsOwnInterstitialAndThenLeaves) {
    const struct {
        bool hasWon;
        std::string button;
        std::string placement;
        std::string scene;
        bool staysInScene;
    } cases[] = {{true, "Continue", "win_continue", "Mode", true},
                 {true, "Home", "win_home", "Game", false},
                 {false, "Retry", "lose_retry", "Mode", false},
                 {false, "Home", "lose_home", "Game", false}};
    for (const auto& row : cases) {
        Start();
        const Ref<SceneObject> marker = World::FindNamed("Marker");
        if (row.hasWon) {
            Open<ResultWin>("Screens/ResultWin")
                ->Construct(AdsPlacement::ParkourRace_Win_Continue, AdsPlacement::ParkourRace_Win_Home,
                            {&mode, [this] { answers.push_back(true); }});
        } else {
            Open<ResultLose>("Screens/ResultLose")
                ->Construct(AdsPlacement::ParkourRace_Lose_Retry, AdsPlacement::ParkourRace_Lose_Home);
        }
        TapText(row.button);
        WatchAd();
        EXPECT_THAT(SentShowEvents(), Contains("ad_interstitial_show_parkourrace_" + row.placement));
        EXPECT_EQ(World::activeScene().name, row.scene);
        // Retry ends in "Mode" just as Continue does, so the scene's name cannot tell them apart;
        // the marker is lost on Retry and kept on Continue.
        EXPECT_EQ(static_cast<bool>(marker), row.staysInScene);
    }
    // Four rows have run, yet one answer is there: Continue after a win is the only way out that
    // calls back to the mode.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(PaidScreens, TheReviveOfferClosesOnlyWhenEarnedOrDeclined) {
    Start("no-fill");
    Ref<ResultRevive> screen = OpenRevive();
    TapText("Revive");
    RunSeconds(1);
    // Without an ad to show, the press earns nothing and the offer must stay open, still able to
    // be declined.
    ASSERT_TRUE(screen);
    TapText("No thanks");
    RunSeconds(1);
    EXPECT_FALSE(screen);

    Start();
    screen = OpenRevive();
    TapText("Revive");
    WatchAd();
    EXPECT_FALSE(screen);
    // False comes from declining and true from the watched ad; the press without an ad added no
    // answer.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(PaidScreens, ARewardThatComesAfterItsScreenHasGoneIsDropped) {
    Start();
    OpenRevive();
    TapText("Revive");
    // The scene changes while the ad is still up. The listener lives on in the fixture, so an
    // empty list means that the answer was dropped with its screen.
    SceneLoad::LoadNow("Game");
    WatchAd();
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(PaidScreens, ABoosterRunsItsTimeAloneAndOnlyOnce) {
    Start();
    Spawn("{use: UI/Offers, shoes: EasyObby_Booster_Shoes}");
    Wendle::StaticBus<Event_Booster>::Subscribe(&mode, [this](const Event_Booster* message) {
        EXPECT_EQ(message->config->type(), BoosterType::Shoes);
        answers.push_back(message->isActive);
    });
    TapText("Shoes");
    WatchAd();
    // A press while the booster is running must not start it again, or a second true would be
    // listed.
    TapText("Shoes");
    // WatchAd has already used 1.5 seconds of the booster after the ad closed. Running all but 2
    // seconds of its duration therefore stops about half a second before its end, and the further
    // second below passes that end.
    RunSeconds(Assets::Load<BoosterConfig>("Boosters/Shoes")->duration() - 2);
    EXPECT_TRUE(ShowsText("Shoes"));
    // The other booster is hidden while this one runs and comes back when it is over.
    EXPECT_FALSE(ShowsText("Jetpack"));
    EXPECT_THAT(answers, ElementsAre(true));
    RunSeconds(1);
    EXPECT_TRUE(ShowsText("Jetpack"));
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_THAT(SentShowEvents(), Contains("ad_rewarded_complete_easyobby_booster_shoes"));
}

}  // namespace
}  // namespace Game
