/*
 * Runs the AdMob adapter against scripted consent and network services that answer within the call
 * and record what they were asked. Reset() installs fresh ones after a relaunch, and Start()
 * builds the adapter, which asks for consent and then sends its first requests. Whatever should
 * shape those requests has to be set between the two calls. Afterwards a test plays the network's
 * part by firing signals on the listener of the latest rewarded ad, and reads the answers from the
 * fixture.
 */
#include "nollex/Ads/AdsAdmob.h"

#include <gmock/gmock.h>

#include "nollex/Analytic/FirebaseManager.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "nollex/NollexSettings.h"
#include "platform/core/Clock.h"
#include "platform/fields/EnumNames.h"
#include "platform/services/Consent.h"
#include "platform/services/Services.h"
#include "platform/storage/Json.h"
#include "tests/support/ServicesTest.h"

namespace Nollex {
namespace {

using namespace Platform;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// An empty optional means that the step succeeded. The permission has a field of its own, so a
// failed step can be combined with either permission.
struct ScriptedConsent : IConsent {
    void Update(Answer answer) override { answer(updateError); }
    void ShowFormIfRequired(Answer answer) override { answer(formError); }
    bool canRequestAds() const override { return allows; }

    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    bool allows = true;
};

// Good for one showing: Show() turns canShow() false, and nothing more happens until a test fires
// a signal on the listener.
struct ScriptedAd : IFullScreenAd {
    bool canShow() const override { return !wasShown; }
    void Listen(AdListener heard) override { listener = heard; }
    void Show() override { wasShown = true; }

    AdListener listener;
    bool wasShown = false;
};

struct ScriptedBanner : IBanner {
    // Keeps a reference to the network's extras, because the banner itself is handed over to the
    // adapter. The network must therefore outlive the banner.
    explicit ScriptedBanner(Extras& extras) : extras(extras) {}
    void Listen(AdListener) override {}
    void Load(const Extras& asked) override { extras = asked; }
    void Show() override {}
    void Hide() override {}
    void SetPlace(BannerPlace) override {}
    Vector2 sizeInPixels() const override { return {}; }

    Extras& extras;
};

/// Fills rewarded requests as `fills` says, one character to a request, and every other.
struct ScriptedNetwork : IAdNetwork {
    void Initialize(AdHandler<const Status&> done) override {
        calls += "initialise ";
        done({});
    }

    void Load(AdFormat format, const std::string&, AdHandler<std::shared_ptr<IFullScreenAd>> done) override {
        calls += std::string(NameOf(format)) + " ";
        auto ad = std::make_shared<ScriptedAd>();
        if (format == AdFormat::Rewarded) {
            // The number of earlier rewarded loads picks the character, so it is read before this
            // load is recorded. A failure leaves both pointers null. A request beyond the end of
            // the script makes at() throw, which exposes an unexpected retry.
            rewarded = ad = fills.at(loadTimes.size()) == 'y' ? ad : nullptr;
            // Unscaled, because Start() stops the scaled clock and all the gaps would otherwise be
            // zero.
            loadTimes.push_back(Clock::unscaledTime());
        }
        done(ad);
    }

    std::unique_ptr<IBanner> CreateBanner(const std::string&, BannerSize size, BannerPlace) override {
        calls += std::string(NameOf(size)) + " ";
        return std::make_unique<ScriptedBanner>(extras);
    }

    std::string fills = "yy";
    std::string calls;
    std::vector<double> loadTimes;
    std::shared_ptr<ScriptedAd> rewarded;
    IBanner::Extras extras;
};

struct AdAdapter : Testing::ServicesTest, Object {
    AdAdapter() { Reset(); }

    void Reset() {
        // The old adapter goes before the relaunch that ends its run. The scripted services are
        // installed after it, so that the next adapter finds them.
        adapter.reset();
        Relaunch();
        Services::current().consent = consent = std::make_shared<ScriptedConsent>();
        Services::current().ads = network = std::make_shared<ScriptedNetwork>();
        rewards.clear();
    }

    void Start() {
        adapter.emplace();
        Clock::SetTimeScale(0.f);  // None of its timers may depend on scaled time.
        RunSeconds(0.5);
    }

    void ShowRewarded() {
        // Every answer adds an entry, so the length of the list shows whether a request was
        // answered twice or not at all.
        adapter->ShowRewarded({this, [this](bool isEarned) { rewards.push_back(isEarned); }});
    }

    std::shared_ptr<ScriptedConsent> consent;
    std::shared_ptr<ScriptedNetwork> network;
    // Declared after the network and so destroyed before it, along with any banner that still
    // refers to the network's extras.
    std::optional<AdsAdmob> adapter;
    std::vector<bool> rewards;
};

TEST_F(AdAdapter, ConsentDecidesWhatIsRequested) {
    const std::string loads = "Interstitial Rewarded Adaptive AppOpen ";
    // A failed consent step skips the initialisation, yet the ads are still requested if the
    // permission stands. Without permission nothing is called, whether or not a step failed.
    const struct {
        bool updateFails, formFails, allows;
        std::string calls;
    } cases[] = {
        {false, false, true, "initialise " + loads},
        {true, false, true, loads},
        {false, true, true, loads},
        {false, false, false, ""},
        {true, false, false, ""},
        {false, true, false, ""},
    };
    for (const auto& row : cases) {
        Reset();
        consent->updateError = row.updateFails ? std::optional("offline") : std::nullopt;
        consent->formError = row.formFails ? std::optional("no form") : std::nullopt;
        consent->allows = row.allows;
        Start();
        // The banner was created during Start(), so showing it must add nothing to the calls.
        adapter->ShowBanner(AdsViewPosition::BottomCenter);
        EXPECT_EQ(network->calls, row.calls);
        EXPECT_EQ(adapter->IsRewardedReady(), row.allows);
    }
}

TEST_F(AdAdapter, SettingsShapeTheRequests) {
    NollexSettings::current().INTERSTITIAL = "";
    // Turns the banner request from Adaptive to Standard size and adds the collapsible extra to
    // its load. It has to be set before Start(), which creates the banner.
    RemoteConfig::CONFIG().useBannerCollapsible = true;
    Start();
    EXPECT_EQ(network->calls, "initialise Rewarded Standard AppOpen ");
    EXPECT_EQ(network->extras, (IBanner::Extras{{"collapsible", "bottom"}}));
}

TEST_F(AdAdapter, RetriesBackOffAndGiveUpAfterThreeFailuresInARow) {
    // The back-off is 5 s and then 10 s, each plus the 0.1 s. In the second row the third request
    // is filled, which clears the count of failures: the replacement is asked for 0.2 s after the
    // close, fails, and the waits begin again at 5 s.
    const struct {
        std::string fills;
        std::vector<double> gaps;  ///< A failure is acted on after 0.1 s; an ad that is shown is replaced after 0.2 s.
    } cases[] = {
        {"nnn", {5.1, 10.1}},
        {"nnynnn", {5.1, 10.1, 0.2, 5.1, 10.1}},
    };
    for (const auto& row : cases) {
        Reset();
        network->fills = row.fills;
        Start();
        // The loop ends when no ad becomes ready within 60 s. That is far longer than the longest
        // wait of 10.1 s, so giving up cannot be confused with backing off.
        while (RunUntil([&] { return adapter->IsRewardedReady(); }, 60.)) {
            ShowRewarded();
            network->rewarded->listener.closed();
        }
        std::vector<double> gaps;
        for (size_t load = 1; load < network->loadTimes.size(); ++load) {
            gaps.push_back(network->loadTimes[load] - network->loadTimes[load - 1]);
        }
        // The tolerance leaves room for timers that fire on the next whole frame.
        EXPECT_THAT(gaps, Pointwise(DoubleNear(0.06), row.gaps));
    }
}

TEST_F(AdAdapter, RewardIsReportedOnceOnEveryPath) {
    using Signal = AdHandler<> AdListener::*;
    // A close earns the reward if an impression came before it, and is reported after a short
    // delay. A failure to show is reported at once as not earned, even after an impression. A
    // repeated signal must add no second answer.
    const struct {
        const char* name;
        std::vector<Signal> signals;
        bool isEarned;
        bool isAtOnce;
    } cases[] = {
        {"watched", {&AdListener::impression, &AdListener::closed}, true, false},
        {"closed unseen", {&AdListener::closed}, false, false},
        {"closed twice", {&AdListener::impression, &AdListener::closed, &AdListener::closed}, true, false},
        {"failed", {&AdListener::failedToShow}, false, true},
        {"failed twice", {&AdListener::impression, &AdListener::failedToShow, &AdListener::failedToShow}, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Reset();
        Start();
        ShowRewarded();
        for (const Signal signal : row.signals) {
            (network->rewarded->listener.*signal)();
        }
        // By now a failure has been answered, while the answer to a close is still to come.
        RunSeconds(0.15);
        EXPECT_EQ(rewards.size(), row.isAtOnce ? 1 : 0);
        // Long enough for a late second answer to turn up, if there were one.
        RunSeconds(30);
        EXPECT_THAT(rewards, ElementsAre(row.isEarned));
        // After a close the second scripted fill is ready as the replacement. After a failure to
        // show, no ad is ready even at this point.
        EXPECT_EQ(adapter->IsRewardedReady(), !row.isAtOnce);
    }
}

TEST_F(AdAdapter, SecondRequestDuringAnAdIsRefusedAndLeavesTheFirstItsReward) {
    Start();
    ShowRewarded();
    ShowRewarded();
    // The refusal is answered within the call, so it stands in the list ahead of the first
    // request's own answer.
    EXPECT_THAT(rewards, ElementsAre(false));
    network->rewarded->listener.impression();
    network->rewarded->listener.closed();
    RunSeconds(0.3);
    EXPECT_THAT(rewards, ElementsAre(false, true));
}

TEST_F(AdAdapter, RevenueIsSentOnceAnalyticsIsReady) {
    Start();
    // Paid before Firebase is initialised. This one is dropped and not kept for later, as the
    // count of events below shows.
    network->rewarded->listener.paid({1, "USD"});
    FirebaseManager::Init();
    RunSeconds(0.5);
    network->rewarded->listener.paid({12345, "EUR"});
    // The two events are the login that start-up sends and the second payment.
    ASSERT_EQ(SentEvents().size(), 2);
    // The payment is in millionths, so 12345 becomes 0.012345. It passes through a float on its
    // way, and the expected text is built the same way to get the same digits.
    const std::string amount = Json::Write(Data::Number(double{0.012345f}));
    EXPECT_EQ(Json::Write(SentEvents()[1]), R"({"name":"ad_impression","parameters":{"ad_platform":"Admob","value":)" +
                                                amount + R"(,"currency":"EUR"}})");
}

}  // namespace
}  // namespace Nollex
