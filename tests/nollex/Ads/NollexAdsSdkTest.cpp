/*
 * Tests the ads facade through the whole SDK, with the platform's services steered by JSON files
 * and the clock moved by hand. A typical test starts the SDK, asks for an ad, closes it by its
 * button, and then looks at the answers, the sent events and the state of clock, sound and keys.
 * Stored preferences outlive a relaunch, which lets a test check what a second run remembers. The
 * threaded tests at the end let the service thread run freely, so they wait for conditions and not
 * for exact times.
 */
#include "nollex/Ads/NollexAdsSdk.h"

#include <gmock/gmock.h>

#include <thread>

#include "nollex/Analytic/FirebaseManager.h"
#include "nollex/NollexSDK.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/device/Input.h"
#include "platform/services/ServiceThread.h"
#include "platform/storage/Preferences.h"
#include "tests/support/ServicesTest.h"

namespace Nollex {
namespace {

using namespace Platform;
using testing::ElementsAre;

struct Ads : Testing::ServicesTest, Object {
    void Start() {
        NollexSDK::Init();
        RunSeconds(1);
    }

    void CloseAd() {
        TapText("Close");
        RunSeconds(0.5);
    }

    void ShowRewarded() {
        NollexAdsSdk::ShowRewarded({this, [this](bool isEarned) { rewards.push_back(isEarned); }}, "skip");
    }

    void LeaveAndReturn() {
        engine->SetPaused(true);
        engine->SetPaused(false);
    }

    std::vector<bool> rewards;
};

TEST_F(Ads, ConsentIsAskedOnceAndRemembered) {
    for (const auto& [answer, allows] : {std::pair{"Allow", true}, std::pair{"Don't allow", false}}) {
        // Forgets the answer of the previous round, so that the question is asked again.
        WriteFile("preferences.json", "{}");
        Relaunch();
        Start();
        EXPECT_FALSE(NollexAdsSdk::IsRewardedReady());
        // The game keeps running while the question is on screen.
        EXPECT_FALSE(Clock::isHeld());
        TapText(answer);
        RunSeconds(1);
        EXPECT_EQ(NollexAdsSdk::IsRewardedReady(), allows);

        // The remembered answer must decide in both cases: when the consent service works and when
        // it reports an error.
        for (const char* behaviour : {"{}", R"({"consent": "error"})"}) {
            WriteFile("services.json", behaviour);
            Relaunch();
            Start();
            EXPECT_FALSE(ShowsText("Allow"));
            EXPECT_EQ(NollexAdsSdk::IsRewardedReady(), allows);
            EXPECT_EQ(ShowsText("Sample ad"), allows);
        }
        // Takes the error away again before the next round, whose first launch has to ask the
        // question.
        WriteFile("services.json", "{}");
    }
}

TEST_F(Ads, FirstLaunchTimesAreStoredOnce) {
    // A stored time that is not a number must be replaced by the time of this launch.
    Preferences::SetString("pref_time_first_open", "soon");
    const int64_t firstLaunch = wallClock;
    for (int run = 0; run < 2; ++run) {
        Start();
        EXPECT_EQ(NollexSDK::timeFirstOpen(), firstLaunch);
        EXPECT_EQ(NollexAdsSdk::timeInstall(), static_cast<float>(firstLaunch));
        // The first run is too close to the first open for an interstitial. The second comes 1000
        // s later and may show one, while both stored times stay as they were.
        EXPECT_EQ(NollexAdsSdk::IsInterstitialOKToShow(), run == 1);
        wallClock += 1000;
        Relaunch();
    }
}

TEST_F(Ads, InterstitialsKeepTheirGapFromTheLastClose) {
    BeRegularPlayer();
    Start();
    EXPECT_TRUE(NollexAdsSdk::ShowInterstitial("win"));
    // The ad stays open for longer than the whole gap. If the gap were counted from the showing,
    // the early request below would pass.
    RunSeconds(30);
    CloseAd();
    // With the half second inside CloseAd() this comes to just under 22 s since the close, hence
    // the logged 21 and a fraction. Another half second is enough.
    RunSeconds(21.5);
    EXPECT_FALSE(NollexAdsSdk::ShowInterstitial("early"));
    EXPECT_EQ(CountLogged("Time diff to last interstitial show time is not enough 21."), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(NollexAdsSdk::ShowInterstitial("Home_X"));
    // A showing sends a general event and one that ends in its placement. The refused request
    // sends neither.
    EXPECT_THAT(SentShowEvents(), ElementsAre("ad_interstitial_show", "ad_interstitial_show_win",
                                              "ad_interstitial_show", "ad_interstitial_show_Home_X"));
}

TEST_F(Ads, InterstitialsAdvertiseInTurn) {
    BeRegularPlayer();
    Start();
    std::vector<std::string> headlines;
    // Four showings for three adverts, so the last one must come round to the first again.
    for (int shown = 0; shown < 4; ++shown) {
        ASSERT_TRUE(NollexAdsSdk::ShowInterstitial("win"));
        RunSeconds(0.5);
        for (const char* headline : {"Cloud Hoppers", "Glitter Gum", "Castle Bricks"}) {
            if (ShowsText(headline)) {
                headlines.emplace_back(headline);
            }
        }
        CloseAd();
        // Lets the gap pass, or the next showing would be refused and the assertion above would
        // stop the test.
        RunSeconds(22);
    }
    EXPECT_THAT(headlines, ElementsAre("Cloud Hoppers", "Glitter Gum", "Castle Bricks", "Cloud Hoppers"));
}

TEST_F(Ads, RewardedAdHoldsTheGameForThreeSecondsAtLeast) {
    BeRegularPlayer();
    Start();
    // The key is held down when the ad opens. The ad must let go of it, or the player would keep
    // moving behind it.
    Input::PushKey("W", true);
    RunFrames();
    ShowRewarded();
    const double gameTime = Clock::time();
    // Changing the scale during the ad must not set the held clock going, yet the new value must
    // be in force once the ad is closed.
    Clock::SetTimeScale(0.5f);
    RunSeconds(2.9);
    EXPECT_FALSE(ShowsText("Close"));
    EXPECT_TRUE(Audio::isMuted());
    EXPECT_FALSE(Input::IsKeyDown("W"));
    // A key pressed during the ad is kept from the game. The same press after the close gets
    // through.
    Key("Escape", true);
    EXPECT_FALSE(Input::WasKeyPressed("Escape"));
    // Brings the ad to 3.1 s, when it can be closed; game time has still not moved.
    RunSeconds(0.2);
    EXPECT_EQ(Clock::time(), gameTime);

    CloseAd();
    EXPECT_THAT(rewards, ElementsAre(true));
    EXPECT_FALSE(Audio::isMuted());
    Key("Escape", true);
    EXPECT_TRUE(Input::WasKeyPressed("Escape"));
    EXPECT_GT(Clock::time(), gameTime);
    EXPECT_EQ(Clock::timeScale(), 0.5f);
    EXPECT_THAT(SentShowEvents(),
                ElementsAre("ad_rewarded_show", "ad_rewarded_show_skip", "ad_rewarded_complete_skip"));
}

TEST_F(Ads, RewardWithoutAnAdIsAnsweredOnce) {
    // With no ad to show, the answer is whatever the free flag says and no event is sent. When an
    // ad is there but fails to show, its show events have already gone out, and a fail event
    // follows them.
    const struct {
        const char* ads;
        bool isFree;
        std::vector<std::string> events;
    } cases[] = {
        {"no-fill", false, {}},
        {"no-fill", true, {}},
        {"show-fails", false, {"ad_rewarded_show", "ad_rewarded_show_skip", "ad_rewarded_fail_skip"}},
    };
    for (const auto& row : cases) {
        Relaunch();
        BeRegularPlayer(row.ads);
        Start();
        NollexAdsSdk::freeAds() = row.isFree;
        ShowRewarded();
        RunSeconds(1);
        // Exactly one answer is expected, and the exchange empties the list for the next row.
        EXPECT_THAT(std::exchange(rewards, {}), ElementsAre(row.isFree));
        EXPECT_EQ(SentShowEvents(), row.events);
    }
}

TEST_F(Ads, RemovingAdsLeavesTheRewardedOnes) {
    BeRegularPlayer();
    Start();
    NollexAdsSdk::SetRemoveAds(true);
    NollexAdsSdk::HideBanner();
    // Asked for after the removal, so it must bring no banner back.
    NollexAdsSdk::ShowBanner(AdsViewPosition::BottomCenter);
    EXPECT_FALSE(NollexAdsSdk::ShowInterstitial("win"));
    EXPECT_FALSE(ShowsText("Sample ad"));
    ShowRewarded();
    EXPECT_TRUE(ShowsText("Sample ad"));
}

TEST_F(Ads, AppOpenAdComesOnReturnButNotSoonAfterAnother) {
    BeRegularPlayer();
    Start();
    // The first return shows an ad at once, and closing it starts the wait.
    LeaveAndReturn();
    CloseAd();
    // 29.5 s after the tap on Close, counting the half second in CloseAd(), a return is still too
    // soon. One second later, at 30.5 s, it brings the next ad.
    RunSeconds(29);
    LeaveAndReturn();
    EXPECT_FALSE(ShowsText("Close"));
    RunSeconds(1);
    LeaveAndReturn();
    EXPECT_TRUE(ShowsText("Close"));
}

TEST_F(Ads, AppOpenCompletesWithoutAnAdapter) {
    int completions = 0;
    // The SDK was not started, so there is no adapter. The callback must still run, and within the
    // call, or a caller waiting for it would hang.
    NollexAdsSdk::ShowAppOpen({this, [&] { ++completions; }});
    EXPECT_EQ(completions, 1);
}

/// Frames do not wait for the service thread here, so that the thread sanitizer sees the two run side by side.
struct ThreadedAds : Ads {
    void StartRacing() {
        Relaunch();
        BeRegularPlayer();
        // Set free before the SDK starts, so that even the first requests and answers run beside
        // the frames.
        ServiceThread::RunFree();
        NollexSDK::Init();
    }

    bool RaceUntil(const std::function<bool()>& condition) {
        // Simulated seconds pass much faster than real ones, so each check yields to give the
        // service thread time to work, and the limit is very high.
        return RunUntil([&] { return std::this_thread::yield(), condition(); }, 1e6);
    }
};

TEST_F(ThreadedAds, RewardArrivesWhileBothThreadsSendEvents) {
    StartRacing();
    ASSERT_TRUE(RaceUntil([] { return NollexAdsSdk::IsRewardedReady() && FirebaseManager::firebaseInitialized(); }));
    ShowRewarded();
    // Sends events and reads settings from this thread while the ad is up and the service thread
    // is at work. The ad's three seconds must pass within these frames, because Close is tapped
    // right after them.
    for (int frame = 0; frame < 200; ++frame) {
        FirebaseManager::Log("frame");
        FirebaseManager::GetStringValueConfig("key", "");
        RunFrames();
    }
    TapText("Close");
    ASSERT_TRUE(RaceUntil([&] { return !rewards.empty(); }));
    EXPECT_THAT(rewards, ElementsAre(true));
}

TEST_F(ThreadedAds, QuittingWithAnswersInFlightLeavesNothingForTheNextRun) {
    // Quitting after 0, 1, 2 and up to 59 frames makes the relaunch fall at a different point of
    // the start-up in each round.
    for (int frames = 0; frames < 60; ++frames) {
        StartRacing();
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            std::this_thread::yield();
        }
        Relaunch();
        // Nothing is started in the new run, so any line logged from here on would come from an
        // answer meant for the old one.
        Log::Clear();
        RunSeconds(0.5);
        EXPECT_EQ(Log::lineCount(), 0) << frames;
    }
}

}  // namespace
}  // namespace Nollex
