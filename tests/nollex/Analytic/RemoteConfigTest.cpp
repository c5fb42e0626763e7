/*
 * Follows remote settings from a JSON file to the shared RemoteConfig and to the typed getters of
 * FirebaseManager, and checks what stays in force when a file or a service is bad. Fetch() writes
 * the settings before it initialises Firebase, then waits a second for the delivery. A test that
 * wants the services to misbehave has to write their file before that call. The last two tests
 * fetch nothing: they fill a RemoteConfig by hand and ask it about pacing and blocked placements.
 */
#include "nollex/Analytic/RemoteConfig.h"

#include <gmock/gmock.h>

#include <limits>

#include "nollex/Analytic/FirebaseManager.h"
#include "nollex/NollexSDK.h"
#include "platform/storage/Json.h"
#include "tests/support/ServicesTest.h"

namespace Nollex {
namespace {

using namespace Platform;

struct RemoteSettings : Testing::ServicesTest {
    void Fetch(const std::string& json) {
        WriteFile("remote_config.json", json);
        FirebaseManager::Init();
        RunSeconds(1);
    }
};

TEST_F(RemoteSettings, DeliveredKeysReplaceTheDefaults) {
    // Missing from the delivery below, so it must fall back to its default of false: a delivery
    // replaces the whole object, not just the keys it names.
    RemoteConfig::CONFIG().characterStickEnable = true;
    // Keys and truth values match in any case, so ADSBREAKENABLE with "True" sets adsBreakEnable.
    // The key adsConfig is not the field name adsConfigStr, which therefore stays null.
    Fetch(
        R"({"ADSBREAKENABLE": "True", "ratingEnabled": "false", "appVersion": "12", "adsConfig": "{}", "other": "0.5",)"
        R"( "huge": "1e39"})");
    EXPECT_EQ(
        CountLogged(R"(LoadRemoteConfig Complete: {"appVersion":12,"adsConfigStr":null,"useBannerCollapsible":false,)"
                    R"("blockAdsStr":"test1,test2","adsBreakEnable":true,"ratingEnabled":false,)"
                    R"("characterStickEnable":false,"characterNonIPEnable":false})"),
        1);
    EXPECT_TRUE(RemoteConfig::CONFIG().adsBreakEnable);

    EXPECT_EQ(FirebaseManager::GetIntValueConfig("appVersion", 1), 12);
    // "0.5" is not a whole number, so the integer getter gives the default, while the float getter
    // reads it.
    EXPECT_EQ(FirebaseManager::GetIntValueConfig("other", 1), 1);
    EXPECT_EQ(FirebaseManager::GetFloatValueConfig("other", 1.f), 0.5f);
    // 1e39 is beyond the largest float, about 3.4e38. It becomes infinity and not the default.
    EXPECT_EQ(FirebaseManager::GetFloatValueConfig("huge", 1.f), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(FirebaseManager::GetBoolValueConfig("ratingEnabled", true));
    EXPECT_TRUE(FirebaseManager::GetBoolValueConfig("missing", true));
}

TEST_F(RemoteSettings, OneUnsuitableValueKeepsTheSettingsInForceAndIsNamedWithWhatWouldDo) {
    // Both rows pair a good value with a bad one. The good one must not be applied either, and the
    // warning spells the key as the file does.
    const struct {
        std::string json, warning;
    } cases[] = {
        {R"({"adsBreakEnable": "true", "useBannerCollapsible": "1"})",
         R"(expected true or false for useBannerCollapsible, found "1")"},
        {R"({"adsBreakEnable": "true", "APPVERSION": "twelve"})",
         R"(expected a whole number for APPVERSION, found "twelve")"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.json);
        Fetch(row.json);
        EXPECT_FALSE(RemoteConfig::CONFIG().adsBreakEnable);
        EXPECT_EQ(CountLogged("LoadRemoteConfig Complete"), 0);
        EXPECT_EQ(CountLogged("The remote settings are left unused, all of them: " + row.warning), 1);
        Relaunch();
    }
}

TEST_F(RemoteSettings, MalformedFilesAreNamedOnceAndGiveTheDefaults) {
    // The unknown word for ads spoils the whole file, so its "unavailable" does not count either
    // and Firebase still initialises.
    WriteFile("services.json", R"({"analytics": "unavailable", "ads": "plenty"})");
    // The nested object spoils this file in the same way, so ratingEnabled keeps its default of
    // true.
    Fetch(R"({"ratingEnabled": "false", "nested": {}})");
    EXPECT_EQ(CountLogged("services.json"), 1);
    EXPECT_EQ(CountLogged("remote_config.json"), 1);
    EXPECT_TRUE(FirebaseManager::firebaseInitialized());
    EXPECT_TRUE(RemoteConfig::CONFIG().ratingEnabled);
}

TEST_F(RemoteSettings, EventsAreSentOnlyOnceTheServicesAreAvailable) {
    WriteFile("services.json", R"({"analytics": "unavailable"})");
    Fetch(R"({"ratingEnabled": "false"})");
    FirebaseManager::Log("unavailable");
    EXPECT_EQ(CountLogged("Could not resolve all Firebase dependencies: Unavailable"), 1);
    EXPECT_TRUE(RemoteConfig::CONFIG().ratingEnabled);

    WriteFile("services.json", "{}");
    Relaunch();
    // Logged before Firebase is initialised, so it is dropped and does not appear behind the login
    // event below.
    FirebaseManager::Log("too_early");
    Fetch("{}");
    FirebaseManager::Log("won");
    EXPECT_EQ(Json::Write(Data::List(SentEvents())),
              R"([{"name":"login","parameters":{}},{"name":"won","parameters":{"success":1}}])");
}

TEST_F(RemoteSettings, GapBetweenInterstitialsFollowsTheTiers) {
    // A tier begins strictly after its start: at 60 s the gap is still the default 60, at 61 s it
    // is 40, and it turns to 22 at 301 s. The shorter list sets the number of tiers, so three
    // starts with two gaps end at the gap of 6, and an empty list leaves the default.
    const struct {
        std::vector<float> starts, gaps;
        int elapsed;
        float gap;
    } cases[] = {
        {{60, 300}, {40, 22}, 60, 60},
        {{60, 300}, {40, 22}, 61, 40},
        {{60, 300}, {40, 22}, 300, 40},
        {{60, 300}, {40, 22}, 301, 22},
        {{10, 20, 30}, {5, 6}, 31, 6},
        {{}, {5}, 999, 60},
        {{10}, {}, 999, 60},
    };
    for (const auto& row : cases) {
        RemoteConfig config;
        config.adsConfig.listTimeStartToShowInterstitial = row.starts;
        config.adsConfig.listTimeBetweenShowInterstitial = row.gaps;
        NollexSDK::timeFirstOpen() = wallClock - row.elapsed;
        EXPECT_EQ(config.GetTimeBetweenShowInterstitial(), row.gap) << row.elapsed;
    }
}

TEST_F(RemoteSettings, DecodeDataFillsThePacingAndTheBlockedPlacements) {
    // The blocked names are split at commas and trimmed, and the blank between two commas is kept
    // as an entry.
    RemoteConfig config{.adsConfigStr = R"({"timeStartToShowBanner": 9})", .blockAdsStr = " home ,,win"};
    config.DecodeData();
    EXPECT_EQ(config.GetTimeStartToShowBanner(), 9.f);
    EXPECT_THAT(config.setBlockAds, testing::ElementsAre("", "home", "win"));

    // The 2 does not suit showAppOpenFirst, so the text is refused as a whole. The banner time
    // goes back to 0, keeping neither the new 5 nor the earlier 9.
    config.adsConfigStr = R"({"timeStartToShowBanner": 5, "showAppOpenFirst": 2})";
    config.DecodeData();
    EXPECT_EQ(config.GetTimeStartToShowBanner(), 0.f);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace Nollex
