

/*
 * Plays the tower's scene to check falls, deaths, skips and relaunches: when the offer to revive
 * appears, which checkpoint is stored, when the penalty is set and where the player resumes. Tests
 * put saved data in place before `Enter`, because the scene starts from it. The `Stand` helpers
 * then place the player through `Revive` and let time pass, and the results are read from
 * `DataAscendo`, the screen and the character.
 */
#include <climits>

#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Factory/FactoryAscendo.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Checkpoint.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Floor_Manager.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Revive.h"
#include "game/Scripts/Logic/Ascendo/Ascendo_Wall.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/core/Clock.h"
#include "platform/render/MeshRenderer.h"
#include "tests/game/Ads/FreeAdsTest.h"

namespace Game {
namespace {

using namespace Platform;

/// The real tower.
class AscendoTest : public FreeAdsTest {
protected:
    void Enter() {
        engine->Start("MiniGame_Ascendo");
        RunSeconds(0.6);
    }

    void StandOn(int checkpoint) { StandAt(PlaceOf(checkpoint)); }

    void StandAt(const Vector3& position) {
        character().Revive(position, {});
        RunSeconds(0.6);
    }

    static Vector3 PlaceOf(int checkpoint) {
        return Ascendo_Floor_Manager::instance()->checkpoints().at(checkpoint)->transform()->position();
    }

    static Character& character() { return *Player::instance()->character(); }
    // Allows 0.2 of slack, as the player may settle a little after being placed.
    static bool IsAt(const Vector3& position) { return Distance(character().transform()->position(), position) < 0.2f; }
    static bool isOffering() { return static_cast<bool>(World::Find<Ascendo_Revive>()); }
    static int stored() { return DataAscendo::checkpointIndex().value(); }
    static Vector3 start() { return World::FindNamed("Start")->transform()->position(); }
};

TEST_F(AscendoTest, OnlyAFallOfMoreThanTenWithACheckpointStoredBringsTheOffer) {
    // The first two drops lie 0.05 to either side of the limit of ten. The third is far beyond it,
    // but -1 means that no checkpoint is stored.
    const struct {
        float drop;
        int checkpoint;
        bool isOffered;
    } cases[] = {{9.95f, 0, false}, {10.05f, 0, true}, {40.f, -1, false}};
    for (const auto& each : cases) {
        Relaunch();
        DataAscendo::SetPlayerPosition({});
        DataAscendo::checkpointIndex().SetValue(each.checkpoint);
        Enter();
        const Ref<SceneObject> perch = Spawn(fmt::format("{{use: Kit/Block, at: [0, {}, -20]}}", each.drop));
        StandAt(perch->transform()->position());
        // Takes the ground from under the player, so that the fall starts at rest from the full
        // height.
        Destroy(perch);
        RunSeconds(3.);
        EXPECT_EQ(isOffering(), each.isOffered) << each.drop;
        // The game's time stands still for as long as the offer is open.
        EXPECT_EQ(Clock::timeScale(), each.isOffered ? 0.f : 1.f);
        EXPECT_EQ(character().state(), Character::State::Normal);
    }
}

TEST_F(AscendoTest, ADeathLeadsToTheFootAndTheOfferBackUp) {
    // Grants the reward at once, so the tap on Revive needs no ad to finish.
    MakeAdsFree();
    Enter();
    StandOn(3);
    character().Kill();
    RunSeconds(1.9);
    EXPECT_EQ(character().state(), Character::State::Die);
    // Still dead at 1.9 seconds and back at the foot by 2.7, which brackets the length of a death.
    RunSeconds(0.8);
    EXPECT_TRUE(IsAt(start()));

    TapText("Revive");
    RunSeconds(1.5);
    EXPECT_TRUE(IsAt(PlaceOf(3)));
    EXPECT_FALSE(isOffering());
    EXPECT_FALSE(DataAscendo::checkpointPenalty());
}

TEST_F(AscendoTest, ADeathJustAboveTheFootLeadsThereWithoutAnOffer) {
    // With a checkpoint stored, only the height, 5 against the limit of ten, can hold the offer
    // back.
    DataAscendo::checkpointIndex().SetValue(0);
    Enter();
    const Vector3 perch = Spawn("{use: Kit/Block, at: [0, 5, -20]}")->transform()->position();
    StandAt(perch);
    // If the perch did not hold the player, the rest of the test would prove nothing.
    ASSERT_TRUE(IsAt(perch));
    character().Kill();
    RunSeconds(1.9);
    EXPECT_EQ(character().state(), Character::State::Die);
    RunSeconds(0.8);
    EXPECT_TRUE(IsAt(start()));
    RunSeconds(3.);
    EXPECT_FALSE(isOffering());
    EXPECT_EQ(Clock::timeScale(), 1.f);
}

TEST_F(AscendoTest, AnExpiredOfferLetsALowerCheckpointBecomeTheStoredOne) {
    Enter();
    StandOn(3);
    StandOn(2);
    // The lower checkpoint does not replace the higher one, and the drop between them brings the
    // offer.
    EXPECT_EQ(stored(), 3);
    EXPECT_TRUE(ShowsText("5"));
    // The offer counts in real time, as the game's own has stopped: it shows 5, then 2 three
    // seconds later, and is gone after six.
    RunSeconds(3.);
    EXPECT_TRUE(ShowsText("2"));
    RunSeconds(3.);
    EXPECT_FALSE(isOffering());
    EXPECT_TRUE(DataAscendo::checkpointPenalty());

    // Set down from just above, the player reaches the checkpoint anew. The penalty lets this
    // lower one replace the stored 3, and is then cleared.
    StandAt(PlaceOf(2) + kUp);
    EXPECT_EQ(stored(), 2);
    EXPECT_TRUE(ShowsText("New checkpoint reached!"));
    EXPECT_FALSE(DataAscendo::checkpointPenalty());
}

TEST_F(AscendoTest, AFailedAdLeavesTheOfferOpenUntilItIsDeclined) {
    Enter();
    StandOn(3);
    StandAt(start());
    TapText("Revive");
    // No ad is available here, so the tap earns nothing. Ten seconds would outlast the countdown
    // from 5, yet the offer must still be there to decline.
    RunSeconds(10.);
    TapText("No thanks");
    RunSeconds(1.);
    EXPECT_FALSE(isOffering());
    EXPECT_TRUE(IsAt(start()));
    EXPECT_TRUE(DataAscendo::checkpointPenalty());
}

TEST_F(AscendoTest, SkipsLeadToTheTopEvenWhenTakenWhileDead) {
    MakeAdsFree();
    Enter();
    EXPECT_TRUE(ShowsText("Progress: 0%"));
    // Nothing is stored at first, so the first skip leads to checkpoint 0. The last index equals
    // the count and is the top, where progress is full and no skip is left.
    for (int next = 0; next <= FactoryAscendo::checkpointCount(); ++next) {
        // The skip is tapped during the death, and must win over the return to the foot that a
        // death otherwise brings.
        character().Kill();
        TapText("Skip");
        RunSeconds(2.5);
        // Each skip starts from the one before, so the first failure ends the test.
        ASSERT_EQ(stored(), next);
        ASSERT_TRUE(IsAt(PlaceOf(next)));
    }
    EXPECT_TRUE(ShowsText("Progress: 100%"));
    EXPECT_FALSE(ShowsText("Skip"));
}

TEST_F(AscendoTest, ASenselessSaveMeansTheStart) {
    // Not a number, out of the tower's room, and inside the walls of the first, a middle and a high storey, each 14
    // wide around the tower's axis. Pushed out of a wall, the player would fall from there.
    for (const Vector3& saved :
         {Vector3{NAN, 5.f, 0.f}, Vector3{0.f, INFINITY, 0.f}, Vector3{0.f, -50.f, 0.f}, Vector3{900.f, 40.f, 0.f},
          Vector3{0.f, 8.f, 0.f}, Vector3{6.5f, 50.f, 6.5f}, Vector3{2.f, 150.f, -3.f}}) {
        Relaunch();
        DataAscendo::SetPlayerPosition(saved);
        // The checkpoint is senseless too, so neither part of the save can be used.
        DataAscendo::checkpointIndex().SetValue(INT_MAX);
        Enter();
        EXPECT_TRUE(IsAt(start())) << saved.x << " " << saved.y << " " << saved.z;
        // Shows that the player stays put, and that no late fall or offer follows.
        RunSeconds(3.);
        EXPECT_TRUE(IsAt(start()));
        EXPECT_FALSE(isOffering());
    }
}

TEST_F(AscendoTest, ARelaunchResumesThePoseAndARotationOfNoLengthMeansNone) {
    Enter();
    // Beside a checkpoint, and on the plinth with the first storey's wall, 7 from the axis, at the back.
    for (const Vector3& pose : {PlaceOf(5) + kRight, Vector3{7.45f, 1.f, 0.f}}) {
        character().Revive(pose, FromEuler({0.f, 70.f, 0.f}));
        // The pose has to be saved within this half second, as the relaunch reads it back.
        RunSeconds(0.5);
        Relaunch();
        Enter();
        EXPECT_TRUE(IsAt(pose)) << pose.x << " " << pose.y << " " << pose.z;
        EXPECT_NEAR(character().transform()->eulerAngles().y, 70.f, 0.5f);
    }

    Relaunch();
    // Four zeros cannot be scaled to a unit rotation, so the player must face forward, as with no
    // turn at all.
    DataAscendo::SetPlayerRotation({0.f, 0.f, 0.f, 0.f});
    Enter();
    EXPECT_LT(Distance(character().transform()->forward(), kForward), 0.01f);
}

TEST_F(AscendoTest, AWallTakesTheHeightItIsGiven) {
    // The mesh starts as 3 by 12 by 3 in the world, its size times the scale of 3. The height
    // asked for is the one in the world, so 10 must come out as 10 and not 30, with the width and
    // depth left at 3.
    const Ref<SceneObject> wall = Spawn("{Ascendo_Wall: {}, children: [{scale: 3, MeshRenderer: {_size: [1, 4, 1]}}]}");
    wall->GetComponent<Ascendo_Wall>()->SetHeight(10.f);
    EXPECT_EQ(wall->GetComponentInChildren<MeshRenderer>()->bounds().size(), Vector3(3.f, 10.f, 3.f));
}

}  // namespace
}  // namespace Game
