/*
 * Checks whom the arena's ball goes for after each kind of pass, how much faster it gets, and that
 * it reaches its target without leaving the arena. Passes are posted as events or called on the
 * ball directly, and the results are read from its target, sender, speed and hit count. That count
 * is the state that links passes: it forces a turn for the player after a run without one. Random
 * choices are repeated until each outcome can be expected to have come up.
 */
#include <set>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/physics/Body.h"
#include "tests/game/Parrix/ArenaTest.h"

namespace Game {
namespace {

using namespace Platform;
using Wendle::StaticBus;

struct ParrixBall : ArenaTest {
    Ref<Transform> Opponent(int index) const { return fighters[index]->transform(); }
    static bool LooksAngry() { return static_cast<bool>(World::FindNamed("Spikes")); }
};

TEST_F(ParrixBall, EachPassHasItsGrowthAndItsTargets) {
    Open("Normal_1, Normal_1");
    const Transform* me = player->transform().get();
    const Transform* first = Opponent(0).get();
    const Transform* second = Opponent(1).get();
    // A random pass counts towards the player's turn, and one that reaches the player starts the count again.
    enum class Count { Kept, Counted, Restarted };
    using enum Count;
    // The factors apply to the speeds of a freshly respawned ball, so a dash gives 2.5 times the
    // base speed. The targets are all those that the pass may choose, and a null sender means that
    // nobody passed it.
    const struct {
        const char* name;
        std::function<void()> pass;
        float speedFactor, turnFactor;
        std::set<const Transform*> targets;
        const Transform* sender;
        Count count;
    } cases[] = {
        {"pick", [&] { ball->RandomTarget(); }, 1.25f, 1.5f, {me, first, second}, nullptr, Kept},
        {"opponent's block",
         [&] { Pass<Event_Parrix_TargetRandom>(Opponent(0)); },
         1.25f,
         1.5f,
         {me, second},
         first,
         Counted},
        {"player's block",
         [&] { Pass<Event_Parrix_TargetRandom>(player->transform()); },
         1.25f,
         1.5f,
         {first, second},
         me,
         Counted},
        {"aimed", [&] { Pass<Event_Parrix_TargetPlayer>(Opponent(1)); }, 1.15f, 1.4f, {me}, second, Restarted},
        {"aimed by nobody",
         [] { StaticBus<Event_Parrix_TargetPlayer>::Post(); },
         1.15f,
         1.4f,
         {me},
         nullptr,
         Restarted},
        {"return", [&] { Pass<Event_Parrix_Target>(Opponent(1)); }, 1.15f, 1.4f, {second}, me, Kept},
        {"return to nobody",
         [&] { Pass<Event_Parrix_Target>(Ref<Transform>{}); },
         1.15f,
         1.4f,
         {first, second},
         me,
         Kept},
        {"dash", [&] { Pass<Event_Parrix_SkillTarget>(); }, 2.5f, 2.75f, {first, second}, me, Kept},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::set<const Transform*> reached;
        // If three targets are equally likely, the chance that 40 trials miss one of them is below
        // one in a million.
        for (int trial = 0; trial < 40; ++trial) {
            // Respawning puts the speed back to its base, so growth does not build up from trial
            // to trial.
            ball->Respawn();
            // Starting from 2 tells the rules apart: 2 is kept, 3 is counted and 0 is restarted.
            ball->hitCount = 2;
            const float baseTurn = ball->rotateSpeed();
            row.pass();
            // A counted pass that happens to pick the player restarts the count as well, so it
            // expects 0 and not 3.
            const int count = row.count == Kept ? 2 : row.count == Counted && !isBallAfterPlayer() ? 3 : 0;
            ASSERT_EQ(ball->hitCount, count);
            reached.insert(ball->target().get());
            ASSERT_FLOAT_EQ(ball->speed(), BaseSpeed() * row.speedFactor);
            ASSERT_FLOAT_EQ(ball->rotateSpeed(), baseTurn * row.turnFactor);
            ASSERT_EQ(ball->preTarget.get(), row.sender);
            ASSERT_EQ(LooksAngry(), isBallAfterPlayer());
        }
        // Equal sets mean both that no forbidden target was picked and that no permitted one was
        // left out.
        EXPECT_EQ(reached, row.targets);
    }
}

TEST_F(ParrixBall, FifthPassWithoutThePlayerGoesToThePlayerUnlessItIsThePlayersOwn) {
    Open("Normal_1, Normal_1, Normal_1");
    for (int trial = 0; trial < 20; ++trial) {
        // Even trials make four passes by the player, so the opponent's is the fifth and must go
        // to the player. Odd trials make the fifth the player's own, which still goes to an
        // opponent, and the turn falls to the sixth.
        for (int pass = 0; pass < 4 + trial % 2; ++pass) {
            Pass<Event_Parrix_TargetRandom>(player->transform());
            ASSERT_FALSE(isBallAfterPlayer());
        }
        Pass<Event_Parrix_TargetRandom>(Opponent(0));
        ASSERT_TRUE(isBallAfterPlayer());
        ASSERT_EQ(ball->hitCount, 0);
    }
    // The ball is never respawned between trials, so more than a hundred passes have driven both
    // speeds up to their limits.
    EXPECT_EQ(ball->speed(), 40.f);
    EXPECT_EQ(ball->rotateSpeed(), 15000.f);
}

TEST_F(ParrixBall, PlayersDeathParksItAndTwoPicksFollow) {
    Open("Normal_1");
    StartRoundAgainst(*player);
    ASSERT_TRUE(RunUntil([&] { return isPlayerDead(); }, 2));
    // The ball keeps its base speed for about 3 seconds after the death. Two picks then multiply
    // it by 1.25 each, while it still hangs in the middle.
    RunSeconds(2.9);
    EXPECT_EQ(ball->speed(), BaseSpeed());
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ball->speed(), BaseSpeed() * 1.25f * 1.25f);
    EXPECT_EQ(ball->transform()->position(), Vector3(0, 1, 0));
}

TEST_F(ParrixBall, AnEarlyReviveKeepsThePicksOfTheDeathAndAddsItsOwn) {
    Open("Normal_1");
    StartRoundAgainst(*player);
    ASSERT_TRUE(RunUntil([&] { return isPlayerDead(); }, 2));
    RunSeconds(0.1);
    StaticBus<Event_Parrix_Revive>::Post();
    // The death's two picks come about 3 seconds after the death, and the revival adds one about 3
    // seconds after itself. With 0.1 seconds between the two causes, the checks fall at 2.9, 3.05
    // and 3.15 seconds after the death.
    RunSeconds(2.8);
    EXPECT_EQ(ball->speed(), BaseSpeed());
    RunSeconds(0.15);
    EXPECT_FLOAT_EQ(ball->speed(), BaseSpeed() * 1.25f * 1.25f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(ball->speed(), BaseSpeed() * 1.25f * 1.25f * 1.25f);
}

TEST_F(ParrixBall, HasNoTargetWhenNobodyIsLeftToPick) {
    Open("Normal_1");
    StartRound();
    // A dash never picks the player, so with the only opponent dead no candidate remains.
    fighters[0]->Die();
    Pass<Event_Parrix_SkillTarget>();
    EXPECT_FALSE(ball->target());
}

TEST_F(ParrixBall, PlayerWhoFacesItHasTimeToBlock) {
    // Frames of 5 milliseconds keep the measured time close to the real stay in the cone.
    framesPerSecond = 200;
    const struct {
        float growth;
        double seconds;
    } cases[] = {{1.f, 0.25}, {1.25f, 0.25}, {9.f, 0.1}};
    for (const auto& row : cases) {
        Relaunch();
        Open("Normal_1");
        StartRoundAgainst(*player);
        ball->Block(row.growth);
        ASSERT_TRUE(RunUntil([&] { return sword->IsBallInCone(); }, 2));
        const double entered = Clock::time();
        // The stay ends when the ball leaves the cone or kills the player, whichever comes first.
        RunUntil([&] { return !sword->IsBallInCone() || isPlayerDead(); }, 2);
        EXPECT_GE(Clock::time() - entered, row.seconds) << ball->speed();
    }
}

TEST_F(ParrixBall, AlwaysArrivesAndStaysInTheArena) {
    Open("Target_2");
    const auto anywhere = [] {
        // A random heading and a distance of up to 13 give a point on the floor around the middle.
        return AngleAxis(Random::Range(0.f, 360.f), kUp) * kForward * Random::Range(0.f, 13.f);
    };
    for (int flight = 0; flight < 300; ++flight) {
        StartRoundAgainst(*fighters[0]);
        // One block is enough to return the ball, and with a single opponent its return to the
        // player is the sign that it arrived.
        fighters[0]->hit = 1;
        fighters[0]->GetComponent<Motor>()->Place(anywhere(), {});
        ball->transform()->SetPositionAndRotation(anywhere() + kUp, AngleAxis(Random::Range(0.f, 360.f), kUp));
        ball->Block(Random::Range(1.f, 2.2f));
        ASSERT_TRUE(RunUntil(
            [&] {
                const Vector3 at = ball->transform()->position();
                // Checked inside the wait's condition, so the whole flight is covered and not just
                // its end.
                EXPECT_TRUE(Length(at) < 15.f && at.y > 0.f) << "flight " << flight;
                return isBallAfterPlayer();
            },
            2))
            << "flight " << flight;
    }
}

TEST_F(ParrixBall, ArrivesAtAFighterThatItIsInsideAlready) {
    Open("Target_2");
    StartRoundAgainst(*player);
    ball->canMove = false;
    ball->transform()->SetPosition(Opponent(0)->position() + kUp);
    // Gives the overlap time to be registered while the fighter is not yet the target. The ball
    // then gets no fresh entry when it is aimed, and must still count as having arrived.
    RunSeconds(0.05);
    ball->canMove = true;
    Pass<Event_Parrix_Target>(Opponent(0));
    RunFrames(2);
    EXPECT_TRUE(isBallAfterPlayer());
}

}  // namespace
}  // namespace Game
