/*
 * Checks ad breaks, rewards and the banner by the events that are sent and the texts that show.
 * Each test begins with `Start`, which sets how ads are filled, starts the SDK, lets a second pass
 * and then chooses whether breaks are announced. After that the tests move time on themselves.
 */
#include "game/Scripts/Logic/Ads/AdsHelper.h"

#include <gmock/gmock.h>

#include "game/Scripts/Data/DataAds.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "nollex/NollexSDK.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "tests/support/ServicesTest.h"

namespace Game {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNotice = "Ad break coming up";

struct GameAds : Testing::ServicesTest, Object {
    void Start(const std::string& ads, bool announcesBreaks) {
        BeRegularPlayer(ads);
        Nollex::NollexSDK::Init();
        RunSeconds(1);
        // Written last, over whatever the first second has put there.
        Nollex::RemoteConfig::CONFIG().adsBreakEnable = announcesBreaks;
    }
};

TEST_F(GameAds, PlainBreakShowsAtOnceUnderItsLowerCaseName) {
    Start("fill", false);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::GrowObby_Die);
    EXPECT_THAT(SentShowEvents(), ElementsAre("ad_interstitial_show", "ad_interstitial_show_growobby_die"));
}

TEST_F(GameAds, AnnouncedBreakWaitsTwoScaledSecondsAndAnOverlappingOneIsDropped) {
    Start("fill", true);
    Clock::SetTimeScale(0.5f);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::EasyObby_Checkpoint);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::EasyObby_Die);
    // At half speed two scaled seconds take four real ones: at 3.9 the notice still stands, and at
    // 4.5 the ad has shown.
    RunSeconds(3.9);
    EXPECT_TRUE(ShowsText(kNotice));
    EXPECT_THAT(SentShowEvents(), IsEmpty());
    RunSeconds(0.6);
    EXPECT_FALSE(ShowsText(kNotice));
    EXPECT_THAT(SentShowEvents(), ElementsAre("ad_interstitial_show", "ad_interstitial_show_easyobby_checkpoint"));
}

TEST_F(GameAds, BreakOutlastsItsNoticeAtASceneChange) {
    Start("fill", true);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::EasyObby_Die);
    RunSeconds(0.5);
    Assets::AddText("Scenes/Next", "children: []");
    engine->Start("Next");
    // The scene changes 0.5 seconds into the wait of two, and these two seconds carry it past the
    // end.
    RunSeconds(2);
    EXPECT_TRUE(ShowsText("Close"));
}

TEST_F(GameAds, WithNoFillThereIsNoNoticeAndARewardIsRefusedWithAToast) {
    Start("no-fill", true);
    AdsHelper::ShowInterstitialBreak(AdsPlacement::EasyObby_Die);
    std::vector<bool> rewards;
    AdsHelper::ShowRewarded({this, [&](bool isEarned) { rewards.push_back(isEarned); }}, AdsPlacement::Unset);
    // The refusal comes within the call itself, before any more time has run.
    EXPECT_THAT(rewards, ElementsAre(false));
    RunSeconds(0.5);
    // The toast must be the only text, which also proves that the break put up no notice.
    EXPECT_THAT(Texts(), ElementsAre("No ads available at the moment, try again later!"));
}

TEST_F(GameAds, BannerFollowsItsSceneAndTheSavedSwitch) {
    Start("fill", false);
    for (const bool sceneWantsIt : {false, true}) {
        const Ref<SceneObject> scene = Spawn(fmt::format("AdsPlayerBanner: {{_isShow: {}}}", sceneWantsIt));
        RunFrames();
        EXPECT_EQ(ShowsText("Sample ad"), sceneWantsIt);
        DataAds::bannerEnabled().SetValue(false);
        // The switch must work at once, with no frame run in between. Turned on again, it brings
        // the banner back only where the scene wants one.
        EXPECT_FALSE(ShowsText("Sample ad"));
        DataAds::bannerEnabled().SetValue(true);
        EXPECT_EQ(ShowsText("Sample ad"), sceneWantsIt);
        // Removed so that the next pass has only its own scene's wish to follow.
        DestroyImmediate(scene);
    }
}

}  // namespace
}  // namespace Game
