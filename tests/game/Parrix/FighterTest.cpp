/*
 * Checks the fighters of the arena: the blocks that opponents have, the player's block, dash and
 * revival, and the tutorial. Most tests open an arena, start a round with the ball after a chosen
 * fighter, and then hold the ball still at an exact place so that reach, angle and timing can be
 * judged. Timers on the player are set to 0 where a cooldown would get in the way, and left alone
 * where the cooldown itself is under test.
 */
#include <set>

#include "game/Scripts/Logic/Parrix/Parrix_VisionCone.h"
#include "platform/core/Clock.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "tests/game/Parrix/ArenaTest.h"

namespace Game {
namespace {

using namespace Platform;
using Wendle::StaticBus;

struct ParrixFighters : ArenaTest {
    /// Sends the ball at an opponent, and runs until it is blocked or kills.
    void ShootAt(int index) {
        const Ref<Transform> opponent = fighters[index]->transform();
        Pass<Event_Parrix_Target>(opponent);
        // A block gives the ball another target and a kill stops it, so either one ends the wait.
        ASSERT_TRUE(RunUntil([&] { return ball->target() != opponent || !ball->canMove; }, 2));
    }

    bool IsDead(int index) const {
        return fighters[index]->GetComponent<Character>()->state() == Character::State::Die;
    }

    /// Holds the ball still, at a bearing and a distance from the player's chest.
    void HoldBall(float degrees, float distance) {
        ball->canMove = false;
        // The bearing is measured from the world's forward direction, not from where the player is
        // facing.
        ball->transform()->SetPosition(player->transform()->position() + kUp +
                                       AngleAxis(degrees, kUp) * kForward * distance);
    }
};

TEST_F(ParrixFighters, EachKindDrawsItsBlocks) {
    Open("Normal_1, Normal_2, Normal_3, Target_1, Target_2");
    // The sets follow the order of the opponents in Open. A set must match exactly, so 60 draws
    // have to produce each permitted number and no other.
    const std::set<int> expected[] = {{1}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 7}};
    for (size_t kind = 0; kind < fighters.size(); ++kind) {
        std::set<int> drawn;
        for (int draw = 0; draw < 60; ++draw) {
            fighters[kind]->SetHit();
            drawn.insert(fighters[kind]->hit);
        }
        EXPECT_EQ(drawn, expected[kind]);
    }
}

TEST_F(ParrixFighters, OpponentDiesWhenOutOfBlocksAndTheOthersHaveTheirsBack) {
    Open("Normal_1, Target_1, Normal_1");
    StartRound();
    ShootAt(1);
    EXPECT_TRUE(isBallAfterPlayer());
    EXPECT_EQ(fighters[1]->hit, fighters[1]->hitBase - 1);
    // This opponent has one block. The first shot uses it up and the second kills, and that death
    // gives the other opponent back the block it had spent.
    ShootAt(0);
    EXPECT_FALSE(IsDead(0));
    ShootAt(0);
    EXPECT_TRUE(IsDead(0));
    EXPECT_EQ(fighters[1]->hit, fighters[1]->hitBase);
}

TEST_F(ParrixFighters, OpponentWalksThroughTheParkedBallWhileThePlayerIsDead) {
    Open("Normal_1");
    StartRoundAgainst(*fighters[0]);
    fighters[0]->hit = 0;
    player->Die();
    RunSeconds(0.1);
    // The middle is where the ball is parked after the player's death. With no blocks left, the
    // opponent would die if that ball could still hit.
    fighters[0]->GetComponent<Motor>()->Place({}, {});
    RunSeconds(0.2);
    EXPECT_FALSE(IsDead(0));
}

TEST_F(ParrixFighters, BlockHitsOnlyABallThatComesForThePlayerInsideTheCone) {
    Open("Normal_1");
    const float reach = sword->atkRange;
    // The cone opens equally to both sides, so its edge lies at half the full angle.
    const float edge = sword->atkAngle / 2.f;
    const struct {
        // The rows try 0.01 either side of the reach, 2 degrees either side of the edge, a ball
        // behind the player, and one in reach that is after somebody else.
        float degrees, distance;
        bool isAfterPlayer, hits;
    } cases[] = {
        {0, reach - 0.01f, true, true}, {0, reach + 0.01f, true, false}, {edge - 2, 6, true, true},
        {-edge - 2, 6, true, false},    {180, 2, true, false},           {0, 3, false, false},
    };
    for (const auto& row : cases) {
        if (row.isAfterPlayer) {
            StartRoundAgainst(*player);
        } else {
            StartRoundAgainst(*fighters[0]);
        }
        HoldBall(row.degrees, row.distance);
        // Clears the wait between blocks, so a miss can only come from the ball's place or target.
        sword->clickTime = 0.f;
        sword->Block();
        EXPECT_EQ(ball->preTarget == player->transform(), row.hits) << &row - cases;
    }
}

TEST_F(ParrixFighters, ConeShowsTheBlocksReachAndAngle) {
    Open("Normal_1");
    player->motor()->Place({}, {});
    RunFrames(2);
    const Mesh& fan = *World::Find<Parrix_VisionCone>()->GetComponent<MeshRenderer>()->mesh();
    // Vertex 1 and the last one are the two ends of the rim, so the angle between them is the full
    // cone, and a vertex halfway along gives its reach.
    EXPECT_NEAR(Angle(fan.vertices[1], fan.vertices.back()), sword->atkAngle, 0.01f);
    EXPECT_NEAR(Length(fan.vertices[fan.vertices.size() / 2]), sword->atkRange, 0.01f);
}

TEST_F(ParrixFighters, AimedBallIsReturnedToItsSenderButNotDuringTheCooldown) {
    Open("Normal_1, Normal_1, Target_1");
    StartRoundAgainst(*player);
    HoldBall(0, 10);
    // This tap starts the cooldown. The tap 0.15 seconds later comes too soon, and the one after
    // 0.25 seconds works.
    Tap(Centre("Block"));
    Pass<Event_Parrix_TargetPlayer>(fighters[2]->transform());
    HoldBall(0, 4);
    RunSeconds(0.15);
    Tap(Centre("Block"));
    EXPECT_TRUE(isBallAfterPlayer());
    RunSeconds(0.1);
    Tap(Centre("Block"));
    EXPECT_EQ(ball->target(), fighters[2]->transform());
    EXPECT_FALSE(ball->targetPlayer);

    const float speed = ball->speed();
    // Outlasts the cooldown, so the next tap can fail only because the ball is no longer after the
    // player.
    RunSeconds(0.3);
    Tap(Centre("Block"));
    EXPECT_EQ(ball->speed(), speed) << "the ball that went back is no longer the player's to pass";
}

TEST_F(ParrixFighters, DashNearTheBallKillsThroughAnyBlocksAndThenCoolsDown) {
    Open("Target_2");
    StartRoundAgainst(*fighters[0]);
    const Vector3 start = player->transform()->position();
    // The dash covers 4 units, so the ball starts well out of reach and is 0.2 inside it when the
    // dash ends.
    HoldBall(0, 4 + sword->atkRange - 0.2f);
    Tap(Centre("Skill"));
    ball->canMove = true;
    RunSeconds(1.4);
    EXPECT_TRUE(IsDead(0));
    EXPECT_NEAR(player->transform()->position().z, start.z + 4, 0.01f);
    // The cooldown lasts 7 seconds, so after 1.4 of them 1 - 1.4 / 7 = 0.8 is left.
    EXPECT_NEAR(World::FindNamed("Cooldown")->GetComponent<Image>()->fill(), 0.8f, 0.02f);

    // Called again during the cooldown, the dash must not move the player.
    sword->Skill();
    RunSeconds(0.4);
    EXPECT_NEAR(player->transform()->position().z, start.z + 4, 0.01f);
}

TEST_F(ParrixFighters, TheDashComesBackAfterSevenSecondsHoweverSlowTheGameRuns) {
    const struct {
        double wait;
        bool dashes;
    } cases[] = {{6.8, false}, {7.2, true}};
    for (const auto& row : cases) {
        Relaunch();
        Open("Normal_1");
        StartRound();
        // Without the ball nothing can kill the player during the long wait.
        ball->sceneObject()->SetActive(false);
        // At half speed a wait of 7.2 seconds is only 3.6 of game time, so a cooldown that
        // followed the game's clock would not be over.
        Clock::SetTimeScale(0.5f);
        Tap(Centre("Skill"));
        RunSeconds(row.wait);
        const Vector3 before = player->transform()->position();
        Tap(Centre("Skill"));
        RunSeconds(1);
        ASSERT_EQ(Clock::timeScale(), 0.5f);
        EXPECT_EQ(Distance(player->transform()->position(), before) > 3.9f, row.dashes) << row.wait;
    }
}

TEST_F(ParrixFighters, NeitherDashNorJumpLeavesAnyArena) {
    for (const char* arena : {"Garden", "Colosseum", "StarDeck"}) {
        Relaunch();
        Open("Normal_1", true, arena);
        StartRound();
        ball->sceneObject()->SetActive(false);
        for (int heading = 0; heading < 360; heading += 15) {
            const Quaternion outwards = AngleAxis(static_cast<float>(heading), kUp);
            // Odd headings start 2 units up, as in a jump, and even ones on the floor: 0 is on the
            // floor, 15 in the air. All of them face outwards.
            player->motor()->Place(outwards * Vector3(0, heading % 2 ? 2.f : 0.f, 13.9f), outwards);
            sword->skillTime = 0.f;
            sword->Skill();
            RunSeconds(1);
            const Vector3 end = player->transform()->position();
            // A free dash of 4 from 13.9 would end at 17.9, so less than 17 means that the arena
            // held the player back, and more than 14.4 that the dash did move.
            EXPECT_TRUE(Length(end) > 14.4f && Length(end) < 17.f && std::abs(end.y) < 0.1f) << arena << heading;
        }
    }
}

TEST_F(ParrixFighters, ReviveIsOnTheFloorFacingTheMiddleAfterAnyDeath) {
    const struct {
        Vector3 death, revival;
    } cases[] = {{{6, 0, -6}, {6, 0, -6}}, {{-5, 2, 3}, {-5, 0, 3}}, {{90, -3, 0}, {0, 0, -12}}};
    for (const auto& row : cases) {
        Relaunch();
        Open("Normal_1");
        StartRoundAgainst(*fighters[0]);
        RunSeconds(0.1);
        player->motor()->Place(row.death, {});
        player->Die();
        // Asking for a dash while dead must not disturb the revival.
        sword->Skill();
        RunSeconds(0.5);
        StaticBus<Event_Parrix_Revive>::Post();
        RunSeconds(2);
        EXPECT_FALSE(isPlayerDead());
        EXPECT_FALSE(ball->critHit);
        EXPECT_LT(Distance(player->transform()->position(), row.revival), 0.1f);
        // The middle is the origin, so the negated position points from the player towards it.
        EXPECT_LT(Angle(player->transform()->forward(), -row.revival), 5.f);
    }
}

TEST_F(ParrixFighters, TutorialWaitsForTheFirstBallAndItsTapDeflectsIt) {
    for (const int rate : {30, 60, 144}) {
        framesPerSecond = rate;
        Relaunch();
        Open("Normal_1, Normal_1", false);
        const Vector3 start = player->transform()->position();
        // Standing close to the middle during the countdown must not set off the hint before the
        // ball has been sent.
        player->motor()->Place({0, 0, -2}, {});
        RunSeconds(1);
        EXPECT_FALSE(ShowsText("Tap to block!"));

        player->motor()->Place(start, {});
        RunSeconds(5);
        EXPECT_EQ(Clock::timeScale(), 0.f);
        // The factor of 1.15 is that of a pass aimed at the player, so the first ball was not a
        // random pick.
        EXPECT_FLOAT_EQ(ball->speed(), BaseSpeed() * 1.15f);
        TapText("Tap to block!");
        EXPECT_FALSE(isBallAfterPlayer());
        EXPECT_TRUE(DataParrix::tutorialCompleted());
        EXPECT_EQ(Clock::timeScale(), 1.f);
    }
}

TEST_F(ParrixFighters, TutorialTapWhileTimeIsStillSlowingLeavesItRunning) {
    Open("Normal_1", false);
    ASSERT_TRUE(RunUntil([] { return ShowsText("Tap to block!"); }));
    TapText("Tap to block!");
    // Time that is still slowing when the tap comes must not go on slowing afterwards and undo the
    // return to full speed.
    RunSeconds(0.2);
    EXPECT_EQ(Clock::timeScale(), 1.f);
}

}  // namespace
}  // namespace Game
