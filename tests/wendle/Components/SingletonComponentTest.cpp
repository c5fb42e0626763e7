/*
 * Checks how long single instances live and how ticking components are driven. Small local types
 * stand in for a game's own: one bound to its scene, one read from an asset and one that counts
 * its ticks. Scenes are loaded from text, and Relaunch ends one run and starts the next, which
 * shows what static state outlives a scene or a run.
 */
#include "wendle/Runtime/Components/SingletonComponent.h"

#include "platform/assets/SceneLoad.h"
#include "platform/fields/Fields.h"
#include "tests/support/EngineTest.h"
#include "wendle/Runtime/Components/AppEventHub.h"
#include "wendle/Runtime/Components/AssetSingleton.h"
#include "wendle/Runtime/Components/TickComponent.h"

namespace Wendle {
namespace {

using namespace Platform;

struct Referee : SingletonComponent<Referee> {
    // Ties the instance to its scene, so loading another scene must clear it.
    bool _keepAcrossScenes() const override { return false; }
};

struct Rules : AssetSingleton<Rules> {};

struct Ticker : TickComponent {
    void Tick() override {
        ++ticks;
        if (victim) {
            victim->SetEnabled(false);
        }
    }

    void FixedTick() override { ++steps; }

    // Null means that no one is disabled; only the first ticker in the test gets a victim.
    Ref<Ticker> victim;
    int ticks = 0;
    int steps = 0;
};

// Lets the asset texts below name these two types. Ticker is added from code alone.
const Registration<Referee, Rules> kRegistration;

using SingletonTest = Testing::EngineTest;

TEST_F(SingletonTest, TheFirstToWakeWinsAndASceneBoundOneWaitsForItsSuccessor) {
    Assets::AddText("Scenes/Twins", "children: [{name: First, Referee: {}}, {name: Second, Referee: {}}]");
    Assets::AddText("Scenes/Empty", "children: []");
    // The second visit shows that the static instance was released: a stale one would make the new
    // First lose.
    for (int visit = 0; visit < 2; ++visit) {
        SceneLoad::LoadNow("Twins");
        RunFrames();
        EXPECT_EQ(Referee::instance()->name(), "First");
        // The object of the losing Second is gone as well, not just its component.
        EXPECT_EQ(World::objectCount(), 1);

        SceneLoad::LoadNow("Empty");
        EXPECT_FALSE(Referee::instance());
        EXPECT_EQ(World::objectCount(), 0);
    }
}

TEST_F(SingletonTest, TheHubIsMadeOnDemandSurvivesAndIsGoneInItsOwnQuitEvent) {
    Object listener;
    std::string heard;
    const Ref<AppEventHub> hub = AppEventHub::instance();
    EXPECT_EQ(hub->name(), "Wendle.AppEventHub");
    hub->eventActiveSceneChanged.Add(&listener, [&](const Scene&, const Scene& next) { heard += next.name; });
    hub->eventApplicationPause.Add(&listener, [&](bool isPaused) { heard += isPaused ? " paused" : " resumed"; });
    // Asks for the instance while the hub itself is raising the event: it must give null here and
    // not make a new hub during the quit.
    hub->eventApplicationQuit.Add(&listener,
                                  [&] { heard += AppEventHub::instance() ? " quit with" : " quit without"; });

    Assets::AddText("Scenes/Empty", "children: []");
    SceneLoad::LoadNow("Empty");
    engine->SetPaused(true);
    engine->SetPaused(false);
    Relaunch();
    // Pause and quit are heard after the scene change, so the hub outlived the scene it was made
    // in.
    EXPECT_EQ(heard, "Empty paused resumed quit without");
    EXPECT_TRUE(AppEventHub::instance());
}

TEST_F(SingletonTest, ATickerDisabledWithinATickStillGetsThatOne) {
    const auto first = SceneObject::Create("First")->AddComponent<Ticker>();
    const auto second = SceneObject::Create("Second")->AddComponent<Ticker>();
    // The first ticker runs before the second and disables it in the same tick. The second is
    // still called that once, and then no more.
    first->victim = second;
    RunSeconds(1);
    // One second holds 60 frames but 50 fixed steps, as the two are counted apart.
    EXPECT_EQ(first->ticks, 60);
    EXPECT_EQ(first->steps, 50);
    EXPECT_EQ(second->ticks, 1);
}

TEST_F(SingletonTest, AMissingSettingsAssetIsLookedForAgain) {
    // The failed search must not be remembered, or the asset added next would stay unseen.
    EXPECT_FALSE(Rules::instance());
    Assets::AddText("AssetSingletons/Wendle.Rules", "type: Rules");
    EXPECT_TRUE(Rules::instance());
}

}  // namespace
}  // namespace Wendle
