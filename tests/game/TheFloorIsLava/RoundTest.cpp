/*
 * Plays rounds of the lava mode from the fly-over to a win or a death, mostly in a small level
 * whose timing can be worked out by hand. Heights, banners and the character's state are sampled
 * as the frames run, and most expectations follow from the lava's speed. Results are also posted
 * straight to the event bus, to show which ones count. The last test uses the game's own levels,
 * with win counts that no play could have saved.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Data/SavedValues.h"
#include "game/Scripts/Data/TheFloorIsLava_Helper.h"
#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterSkin.h"
#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_AI_Character.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Gameplay.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/camera/OrbitRig.h"
#include "tests/game/TheFloorIsLava/LavaRoundTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {
namespace {

using namespace Platform;

/// A level with one step, 2 high, and a top 21 high. From 1 below the ground its lava rises by 10 a second.
Ref<TheFloorIsLava_LevelConfig> SmallLevel() {
    // The bounds reach 10 to either side of 9, so their bottom is at -1. A height of 20 in 2
    // seconds gives the speed of 10 a second, and the 21 from -1 up to 20 take 2.1 seconds, the
    // first time that the lava banner shows.
    Assets::AddText("SmallPlace", R"(
        use: Levels/TheFloorIsLava/Level
        top: [0, 21, 0]
        TheFloorIsLava_Level: {_lavaDelay: 2, _lavaHeight: 20, _lavaDuration: 2, _bounds: {center: [0, 9, 0], extents: [50, 10, 50]}}
        children: [{use: Kit/Block, at: [0, 21, 0]}, {use: Kit/Block, at: [10, 2, 0]}])");
    Assets::AddText("Small", "{type: TheFloorIsLava_LevelConfig, _template: SmallPlace}");
    return Assets::Load<TheFloorIsLava_LevelConfig>("Small");
}

float LavaHeight() {
    return World::FindNamed("Lava")->transform()->position().y;
}

TEST_F(LavaRoundTest, TheBannersCountDownToAWinThatIsRecordedOnce) {
    const auto config = SmallLevel();
    Enter(config);
    StandOnTop();
    EXPECT_EQ(World::FindAll<AIFollowWaypoint>().size(), 5u);
    std::vector<std::string> banners{banner()};
    // Notes each new banner as it appears and stops when the level is cleared, which is how the
    // end of a won round shows here.
    RunUntil([&] {
        if (banner() != banners.back()) {
            banners.push_back(banner());
        }
        return !TheFloorIsLava_Static::levelConfig();
    });
    // The plural is used only above one: "2 seconds" and "2.0 more seconds", but "1 second", "0
    // second" and "1.0 more second".
    EXPECT_THAT(
        std::vector(banners.begin(), banners.begin() + 5),
        testing::ElementsAre("The floor will become lava in 2 seconds", "The floor will become lava in 1 second",
                             "The floor will become lava in 0 second", "The floor is lava for 2.1 more seconds",
                             "The floor is lava for 2.0 more seconds"));
    EXPECT_THAT(banners, testing::Contains("The floor is lava for 1.0 more second"));
    EXPECT_EQ(banners.back(), "The floor is lava for 0.0 more second");
    EXPECT_EQ(LavaHeight(), 20.f);

    // The round is already won, so this further win must leave the count at 1.
    Wendle::StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(true));
    EXPECT_EQ(DataTheFloorIsLava::winCount(), 1);
    EXPECT_TRUE(config->data().isCompleted());
}

TEST_F(LavaRoundTest, TheTimeLeftRoundsToTheEvenTenthAndOnlyFalls) {
    Enter(SmallLevel());
    // Halves go to the even tenth: 12.75 gives 12.8 and 12.25 gives 12.2. A later 15 would raise
    // the time and is ignored, so 12.2 stays. Just below zero shows as 0.0, without a minus sign.
    const std::pair<float, std::string> cases[] = {{12.75f, "12.8"}, {12.25f, "12.2"}, {15.f, "12.2"}, {-0.08f, "0.0"}};
    for (const auto& [seconds, shown] : cases) {
        World::Find<TheFloorIsLava_Gameplay>()->Raiser_EventTimeRemain(seconds);
        EXPECT_THAT(banner(), testing::HasSubstr("for " + shown + " more"));
    }
}

TEST_F(LavaRoundTest, LavaKillsWhoeverStandsStillAndARevivePutsItTenLower) {
    const Vector3 step{10.f, 2.f, 0.f};
    Enter(SmallLevel());
    // Puts the character on the step, where the lava passes its feet at a height of 2, long before
    // it is full.
    character().Revive(step, {});
    ASSERT_TRUE(RunUntil(isDead));
    const float stoppedAt = LavaHeight();
    EXPECT_NEAR(stoppedAt, step.y, 0.5f);
    RunSeconds(2.);
    // The lava waits while the revive is on offer, or it would climb 20 in these 2 seconds.
    EXPECT_EQ(LavaHeight(), stoppedAt);

    TapText("Revive");
    ASSERT_TRUE(RunUntil([] { return !isDead(); }, 1.));
    // At 10 a second, the tolerance of 0.4 allows for 0.04 seconds of rising before the height is
    // read.
    EXPECT_NEAR(LavaHeight(), stoppedAt - 10.f, 0.4f);
    EXPECT_LT(Distance(character().transform()->position(), step), 0.1f);
    RunSeconds(0.5);
    // From about 2 the lava fell to -8, and half a second later it is near -3. The 23 left to 20
    // take about 2.3 seconds, so the banner goes back up after a revive.
    EXPECT_THAT(banner(), testing::HasSubstr("for 2."));

    ASSERT_TRUE(RunUntil(isDead));
    RunSeconds(2.);
    EXPECT_TRUE(ShowsText("Revive")) << "a second death brings a second offer";
}

TEST_F(LavaRoundTest, ADeathInTheCountdownStopsItNotAndARevivedLavaRisesAtOnce) {
    Enter(SmallLevel());
    character().Kill();
    std::vector<std::string> banners;
    // Keeps a banner only when it differs from the last one noted.
    const auto note = [&] {
        if (banners.empty() || banners.back() != banner()) {
            banners.push_back(banner());
        }
    };
    // The condition is always false, so this runs the full 1.7 seconds and notes the banner along
    // the way. The revive then comes before the 2 seconds of the countdown are over.
    RunUntil([&] { return note(), false; }, 1.7);
    TapText("Revive");
    ASSERT_TRUE(RunUntil([] { return !isDead(); }, 1.));
    // Not yet risen from the bottom of the bounds, 1 below the ground, it drops by 10 and rises by 10 a second.
    const float revivedAt = LavaHeight();
    EXPECT_NEAR(revivedAt, -11.f, 0.4f);
    RunUntil([&] { return note(), false; }, 1.);
    // One second lifts it from -11 to about -1, so it began to rise on the revive and did not wait
    // for the countdown.
    EXPECT_NEAR(LavaHeight(), revivedAt + 10.f, 0.3f);
    // The countdown went on through the death and the revive until it reached zero.
    EXPECT_THAT(banners, testing::Contains("The floor will become lava in 0 second"));
}

TEST_F(LavaRoundTest, ADeathBeforeTheLavaRevivesAtTheSpawnPoint) {
    Enter(SmallLevel());
    StandOnTop();
    RunSeconds(0.2);
    character().Kill();
    // Together with the 0.2 seconds above this makes 1.9, just short of the 2 seconds after which
    // the lava comes.
    RunSeconds(1.7);
    TapText("Revive");
    ASSERT_TRUE(RunUntil([] { return !isDead(); }, 1.));
    // The character died on the top but comes back at the spawn point. Once the lava is rising, a
    // revive keeps the place of death instead, as the step shows above.
    EXPECT_LT(Distance(character().transform()->position(), level().points()->spawnPoint()->position()), 0.1f);
}

TEST_F(LavaRoundTest, OpponentsSetOffOnlyWithTheCountdown) {
    // Enter would wait until the countdown, and this test needs the time before it.
    MakeAdsFree();
    TheFloorIsLava_Static::levelConfig() = SmallLevel();
    engine->Start("MiniGame_TheFloorIsLava");
    // The five opponents are in the scene before the countdown, but none of them follows waypoints
    // yet.
    ASSERT_TRUE(RunUntil([] { return World::FindAll<TheFloorIsLava_AI_Character>().size() == 5u; }));
    RunSeconds(1.5);
    EXPECT_TRUE(banner().empty());
    EXPECT_TRUE(World::FindAll<AIFollowWaypoint>().empty()) << "during the fly-over";
    ASSERT_TRUE(RunUntil([] { return !banner().empty(); }));
    EXPECT_EQ(World::FindAll<AIFollowWaypoint>().size(), 5u);
}

TEST_F(LavaRoundTest, ThePlayerTakesOverInTheFrameThatTheFlyOverEnds) {
    MakeAdsFree();
    TheFloorIsLava_Static::levelConfig() = SmallLevel();
    engine->Start("MiniGame_TheFloorIsLava");
    // Owns the subscription, so it has to live until the end of the test.
    const Object listener;
    bool hasStarted = false;
    Wendle::StaticBus<Event_TheFloorIsLava_LevelStart>::Subscribe(&listener, [&] { hasStarted = true; });
    // The orbit rig is switched off during the fly-over, so the search has to include inactive
    // objects to find it.
    const auto isFlying = [] { return !World::Find<OrbitRig>(Search::All)->sceneObject()->activeSelf(); };
    ASSERT_TRUE(RunUntil(isFlying));
    // Stops at the first check that finds the rig active again. The start event must have come by
    // then, so no frame passes between the fly-over and the player's control.
    ASSERT_TRUE(RunUntil([&] { return !isFlying(); }));
    EXPECT_TRUE(hasStarted);
}

TEST_F(LavaRoundTest, OnAWinEveryOpponentDeadOrAlivePlaysItsWin) {
    Enter(SmallLevel());
    StandOnTop();
    std::vector<Ref<Character>> opponents;
    for (const Ref<TheFloorIsLava_AI_Character>& each : World::FindAll<TheFloorIsLava_AI_Character>()) {
        opponents.push_back(each->GetComponent<Character>());
    }
    ASSERT_EQ(opponents.size(), 5u);
    // Two of the five are dead and three alive when the win comes, so both kinds are checked.
    opponents[0]->Kill();
    opponents[3]->Kill();
    RunSeconds(0.5);

    Wendle::StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(true));
    // Lets the animators take up the new state before it is read.
    RunFrames();
    for (const Ref<Character>& each : opponents) {
        const Ref<Animator> animator = each->rendererComp()->skin()->GetComponentInChildren<Animator>(Search::All);
        EXPECT_EQ(animator->CurrentState(0), "Win") << (each->state() == Character::State::Die ? "dead" : "alive");
    }
}

TEST_F(LavaRoundTest, NoOtherResultCountsWhileTheReviveIsOffered) {
    const auto config = SmallLevel();
    Enter(config);
    character().Kill();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::Find<ResultRevive>()); }, 2));
    // Neither a win nor a loss may get through while the offer is open: no win screen, no second
    // offer, nothing recorded, and the level still in force.
    for (const bool isWin : {true, false}) {
        Wendle::StaticBus<Event_TheFloorIsLava_Result>::Post(Event_TheFloorIsLava_Result(isWin));
    }
    RunSeconds(3);
    EXPECT_EQ(World::FindAll<ResultRevive>().size(), 1u);
    EXPECT_FALSE(World::Find<ResultWin>());
    EXPECT_EQ(DataTheFloorIsLava::winCount(), 0);
    EXPECT_FALSE(config->data().isCompleted());
    EXPECT_EQ(TheFloorIsLava_Static::levelConfig(), config);
}

TEST_F(LavaRoundTest, ASenselessSaveStillOffersTheNextLevelAndPlaysItToAWin) {
    // A count below nothing means no wins; one beyond any play is held at the largest that a player could reach.
    const struct {
        int saved;
        int wins;
    } cases[] = {{-3, 0}, {INT_MIN, 0}, {INT_MAX, SavedValues::kLargestCount}};
    // Names of the levels won so far, each held once. The first two cases both start from no wins
    // and play the same first level, so the progress after the second is still one level out of
    // all.
    std::set<std::string> won;
    for (const auto& each : cases) {
        DataTheFloorIsLava::SetWinCount(each.saved);
        // A completed level that the game does not have must not add to the progress checked at
        // the end.
        DataTheFloorIsLava::GetLevelData("NoSuchLevel").Complete();
        Relaunch();
        engine->Start("MiniGame_TheFloorIsLava");
        RunSeconds(4.5);
        const auto& levels = FactoryTheFloorIsLava::levelConfigs();
        // Wins beyond the last level go round to the first again: with 5 levels, 7 wins would
        // offer the one at index 2.
        const Ref<TheFloorIsLava_LevelConfig> next = levels[each.wins % levels.size()];
        // No level is chosen before the start here, so the round begins from the title pressed on
        // the screen.
        TapText(next->title());
        ASSERT_TRUE(RunUntil([] { return !banner().empty(); })) << each.saved;
        EXPECT_EQ(TheFloorIsLava_Static::levelConfig(), next);
        EXPECT_THAT(banner(), testing::StartsWith("The floor will become lava in"));

        StandOnTop();
        // The game's own levels run longer than the small one, hence the wide limit.
        ASSERT_TRUE(RunUntil([] { return !TheFloorIsLava_Static::levelConfig(); }, 60.));
        won.insert(next->name());
        // Counted from the mended value: after INT_MIN the win gives 1, and the largest count must
        // still grow by one.
        EXPECT_EQ(DataTheFloorIsLava::winCount(), each.wins + 1);
        EXPECT_TRUE(next->data().isCompleted());
        EXPECT_EQ(TheFloorIsLava_Helper::GetProgress(), static_cast<float>(won.size()) / levels.size());
    }
}

}  // namespace
}  // namespace Game
