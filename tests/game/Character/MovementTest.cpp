/*
 * Measures how the player and computer-driven characters walk, jump, climb and fly, by feeding
 * them input for a set time and comparing speeds and heights with values worked out from the
 * motion's constants. Gravity of 30, a walking speed of 4.5, a take-off speed of 11 and a physics
 * step of 0.02 s run through the sums. Boosters are switched through the event bus, as PostBooster
 * does, and not on the character itself. Timing matters throughout: many checks depend on how far
 * a jump or fall has got when the next input arrives.
 */
#include <fmt/core.h>

#include <cmath>

#include "game/Scripts/Event/Booster/Event_Booster.h"
#include "game/Scripts/Factory/BoosterConfig.h"
#include "game/Scripts/Logic/Character/CharacterKCInput.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "game/Scripts/Logic/Character/CharacterSkin.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"
#include "tests/game/Character/RigTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {
namespace {

using namespace Platform;
using Movement = RigTest;

void PostBooster(const std::string& type, bool isActive) {
    // The type serves as both the asset's name and its _type. The asset is registered on the first
    // call for a type, and later calls load that one again.
    if (!Assets::Exists(type)) {
        Assets::AddText(type, "{type: BoosterConfig, _type: " + type + "}");
    }
    Wendle::StaticBus<Event_Booster>::Post({Assets::Load<BoosterConfig>(type), isActive});
}

TEST_F(Movement, SpeedAndJumpHeightFollowTheSizeAtAnyFrameRate) {
    // Shrinking halves the jump but leaves the speed at 4.5, while growing to 2 doubles both.
    const struct { float size, speed, jumpFactor; } sizes[] = {{0.5f, 4.5f, 0.5f}, {1.f, 4.5f, 1.f}, {2.f, 9.f, 2.f}};
    for (const int rate : {30, 60, 144}) {
        for (const auto& each : sizes) {
            SCOPED_TRACE(fmt::format("size {} at {} frames a second", each.size, rate));
            framesPerSecond = rate;
            Enter(kFloor);
            character->scale()->SetScale(each.size);
            // A diagonal push must not be faster than a straight one: the distance expected is 4.5
            // at size 1, not 4.5 x 1.41.
            Stick({1, 1});
            RunSeconds(0.5);
            const Vector3 start = position();
            RunSeconds(1);
            EXPECT_NEAR(Distance(position(), start), each.speed, 0.01f);

            // v²/2g, and half a step at the take-off speed; drag takes a little.
            const float height = each.jumpFactor * (11.f * 11.f / 60.f + 11.f * 0.01f);
            Jump();
            EXPECT_NEAR(PeakOver(1), height, 0.03f * height);
        }
    }
}

TEST_F(Movement, TheStickIsAnalogueAndKeysWorkIt) {
    Enter(kFloor);
    Stick({0, 0.5f});
    RunSeconds(0.2);
    // Half a push gives half of 4.5.
    EXPECT_NEAR(character->motor()->baseVelocity().z, 2.25f, 0.01f);

    Stick({});
    Key("D", true);
    Key("Space", true);
    RunSeconds(0.2);
    EXPECT_NEAR(character->motor()->baseVelocity().x, 4.5f, 0.05f);
    EXPECT_GT(position().y, 1.f);
}

TEST_F(Movement, LosingFocusLetsGoOfTheStickAndTheJetpack) {
    Enter(kFloor);
    character->DisableDieByFalling();
    PostBooster("JetPack", true);
    RunSeconds(1);
    Stick({0, 1});
    PressAction();
    RunSeconds(0.5);
    ASSERT_FALSE(isGrounded());

    engine->SetFocused(false);
    // The short run lets the loss of focus take effect before the fuel is noted; an equal reading
    // 0.2 s later then means that the jetpack is neither firing nor refuelling.
    RunSeconds(0.1);
    const float fuel = character->controller()->jetPackFuel();
    RunSeconds(0.2);
    EXPECT_EQ(character->controller()->jetPackFuel(), fuel) << "it no longer fires";
    ASSERT_TRUE(RunUntil([&] { return isGrounded(); }, 3));
    RunSeconds(0.3);
    EXPECT_LT(Length(character->motor()->baseVelocity()), 0.01f) << "nor walks";

    engine->SetFocused(true);
    Stick({0, 1});
    RunSeconds(0.3);
    const Vector3 velocity = character->motor()->baseVelocity();
    EXPECT_NEAR(Length(Vector3{velocity.x, 0.f, velocity.z}), 4.5f, 0.05f) << "the stick works again";
}

TEST_F(Movement, OnePressIsOneJump) {
    Enter(kFloor);
    PressAction();
    RunSeconds(0.05);
    ReleaseAction();
    PressAction();  // In the air, and more than half a second before the landing.
    // One jump rises about 2.13, so staying under 2.2 rules out a second one in the air. The
    // flight lasts about 2 x 11 / 30 = 0.73 s, so this window includes the landing, and the next
    // one shows that the button, still held, does not start another jump.
    EXPECT_LT(PeakOver(0.8), 2.2f);
    EXPECT_LT(PeakOver(1), 0.1f);
}

TEST_F(Movement, AJumpPressedJustBeforeLandingIsKept) {
    Enter(kFloor);
    Jump();
    RunSeconds(0.5);
    Jump();
    // The second press comes about 0.23 s before the landing at 0.73 s. By the end of this run, at
    // 0.85 s, the first jump's peak is long past, so the height measured next can come only from
    // the second jump, which peaks near 1.1 s.
    RunSeconds(0.35);
    EXPECT_GT(PeakOver(0.5), 2.f);
}

TEST_F(Movement, AnOpponentsJumpIsKeptOnlyWhileItKeepsAsking) {
    // Dropped from 8 high, it lands after sqrt(2 x 8 / 30) = 0.73 s. Asked at 0.55 s, past the half second after its
    // placing in which it may still jump in the air, the jump waits for the ground, unless the next frame takes it
    // back.
    for (const bool isCancelled : {false, true}) {
        Enter(kFloor);
        const Ref<Character> opponent = Spawn("{use: Characters/Character, at: [5, 8, 0]}")->GetComponent<Character>();
        RunSeconds(0.55);
        ASSERT_FALSE(opponent->motor()->grounding().isStable);
        opponent->controller()->SetInputs(CharacterKCInputAI{.jump = true});
        RunFrames();
        if (isCancelled) {
            // An input with default values no longer asks for the jump, which takes back the
            // request made one frame earlier.
            opponent->controller()->SetInputs(CharacterKCInputAI{});
        }
        ASSERT_TRUE(RunUntil([&] { return opponent->motor()->grounding().isStable; }, 1));
        float peak = 0.f;
        // The condition is always false, so RunUntil runs its full time and serves to sample the
        // height; the comma operator stores the peak before returning false.
        RunUntil([&] { return (peak = std::max(peak, opponent->transform()->position().y), false); }, 0.8);
        EXPECT_EQ(peak > 1.f, !isCancelled) << peak;
    }
}

TEST_F(Movement, AirControlHoldsTheSpeedToTheMostItGivesOnlyWhileTheStickIsHeld) {
    for (const bool isHeld : {true, false}) {
        Enter(kFloor);
        Stick({0, 1});
        Jump();
        RunSeconds(0.1);
        character->controller()->AddVelocity({0, 0, 10});
        if (!isHeld) {
            Stick({});
        }
        RunSeconds(0.1);
        const Vector3 velocity = character->motor()->baseVelocity();
        const float across = Length(Vector3{velocity.x, 0.f, velocity.z});
        if (isHeld) {
            // The push of 10 is swallowed: while the stick is held, air control brings the speed
            // across back to 4.5.
            EXPECT_NEAR(across, 4.5f, 0.01f);
        } else {
            // Only the drag, 0.1 a second, acts on the push and the 4.5 that the stick held, dragged once already.
            const float dragOfAStep = 1.f + 0.1f * 0.02f;
            // A tenth of a second holds five steps of 0.02 s, so the sum is (4.491 + 10) /
            // 1.002^5, about 14.35.
            EXPECT_NEAR(across, (4.5f / dragOfAStep + 10.f) / std::pow(dragOfAStep, 5.f), 0.005f);
        }
    }
}

TEST_F(Movement, AJumpIsAllowedForHalfASecondAfterALedge) {
    for (const double late : {0.4, 0.6}) {
        Enter("{use: Kit/Block}");
        Stick({0, 1});
        ASSERT_TRUE(RunUntil([&] { return !isGrounded(); }));
        RunSeconds(late);
        Jump();
        RunSeconds(0.05);
        // Without a jump the character is falling by now, so an upward speed tells that the press
        // was accepted.
        EXPECT_EQ(character->motor()->baseVelocity().y > 0.f, late < 0.5) << late;
    }
}

TEST_F(Movement, JumpsReachTheLedgesThatLevelsCountOn) {
    for (const float height : {2.3f, 2.6f}) {
        // The height is used for both the top and the thickness, so the block reaches down to the
        // floor. Its near face is at 11 - 10 = 1 along z.
        Enter(kFloor + fmt::format("{{use: Kit/Block, at: [0, {0}, 11], size: [9, {0}, 20]}}", height));
        Stick({0, 1});
        Jump();
        RunSeconds(1.5);
        EXPECT_EQ(position().y > 1.f, height < 2.5f) << height;
    }
}

TEST_F(Movement, IgnoredCollidersArePassedThrough) {
    Spawn("children: [" + kFloor + R"(
        {name: Wall, use: Kit/Block, at: [0, 3, 2], size: [9, 3, 1]},
        {use: Characters/Player, with: {Character: {CharacterKC: {_ignoredColliders: [Wall]}}}}])");
    Key("W", true);
    // The wall fills z from 1.5 to 2.5. Getting past 4 in one second at 4.5 leaves no time for
    // being held up by it.
    RunSeconds(1);
    EXPECT_GT(Player::instance()->character()->transform()->position().z, 4.f);
}

TEST_F(Movement, ShoesRaiseTheJumpWhileTheyShow) {
    Enter(kFloor);
    const Ref<SceneObject> shoe = character->rendererComp()->skin()->objShoes().at(0);
    PostBooster("Shoes", true);
    EXPECT_TRUE(shoe->activeSelf());
    Jump();
    // The take-off speed of 18.7 gives 5.83. The flight lasts about 1.25 s, so after 1.5 s the
    // character is back on the ground for the next jump.
    EXPECT_NEAR(PeakOver(1.5), 18.7f * 18.7f / 60.f, 0.1f);

    PostBooster("Shoes", false);
    EXPECT_FALSE(shoe->activeSelf());
    Jump();
    EXPECT_LT(PeakOver(1), 2.2f);
}

TEST_F(Movement, TheJetpackFiresForThreeSecondsAndRefuelsOnTheGround) {
    Enter(kFloor);
    character->DisableDieByFalling();
    PostBooster("JetPack", true);
    EXPECT_TRUE(World::FindNamed("Fuel"));
    RunSeconds(1);
    ASSERT_EQ(character->controller()->jetPackFuel(), 1.f);

    PressAction();
    RunSeconds(1.5);
    // Half of the three seconds have been used. With the next 1.6 s the total is 3.1, just past
    // the end of the fuel, which may finish slightly below zero.
    EXPECT_NEAR(character->controller()->jetPackFuel(), 0.5f, 0.02f);
    EXPECT_GT(position().y, 2.f);
    RunSeconds(1.6);
    EXPECT_LE(character->controller()->jetPackFuel(), 0.f);

    ReleaseAction();
    ASSERT_TRUE(RunUntil([&] { return isGrounded(); }));
    // Fuel does not come back in the air: it is still near zero at the landing, and full after 1.1
    // s on the ground.
    EXPECT_LT(character->controller()->jetPackFuel(), 0.1f);
    RunSeconds(1.1);
    EXPECT_EQ(character->controller()->jetPackFuel(), 1.f);

    PostBooster("JetPack", false);
    EXPECT_FALSE(World::FindNamed("Fuel"));
}

TEST_F(Movement, TheJetpacksHopIsNotRaisedByTheShoes) {
    for (const bool isInShoes : {false, true}) {
        Enter(kFloor);
        character->DisableDieByFalling();
        if (isInShoes) {
            PostBooster("Shoes", true);
        }
        PostBooster("JetPack", true);
        // Makes sure that the shoes are in effect, since the equal speeds expected below would
        // otherwise prove nothing.
        ASSERT_EQ(character->controller()->jumpUpSpeedMultiple() > 1.f, isInShoes);
        RunSeconds(1);
        PressAction();
        float fastest = 0.f;
        RunUntil([&] { return (fastest = std::max(fastest, character->motor()->baseVelocity().y), false); }, 0.3);
        // A hop of 0.3 of the jump's 11 off the ground, then one step of 0.02 s pulling towards the jetpack's 30. At 60
        // frames a second no frame holds two steps, so the fastest seen is that of the first.
        EXPECT_NEAR(fastest, 11.f * 0.3f + (30.f - 11.f * 0.3f) * 0.02f, 0.01f) << isInShoes;
    }
}

TEST_F(Movement, ALadderIsTakenOnlyByInputLessThanARightAngleFromIt) {
    const struct {
        Vector3 input;
        bool climbs;
    } cases[] = {
        // (1, 0, 0.02) lies 89 degrees from the way into the ladder, and (1, 0, 0) exactly 90.
        {{0, 0, 1}, true},   {{1, 0, 0.02f}, true}, {{1, 0, 0}, false},
        {{-1, 0, 0}, false}, {{1, 0, -1}, false},   {{0, 0, -1}, false},
    };
    for (const auto& row : cases) {
        Enter(kFloor + "{use: Kit/Ladder, at: [0, 0, 5]}");
        // Facing the ladder's face, 0.12 before its origin, within the 0.1 that the probe reaches beyond the capsule.
        const Ref<Character> climber =
            Spawn("{use: Characters/Character, at: [0, 0, 4.43]}")->GetComponent<Character>();
        RunSeconds(0.1);
        // Normalizing gives the rows equal strength, so that they differ in direction alone.
        climber->controller()->SetInputs(CharacterKCInputAI{.moveVector = Normalized(row.input)});
        RunSeconds(0.3);
        EXPECT_EQ(climber->controller()->stateCurrent() == CharacterKC::State::Climbing, row.climbs)
            << row.input.x << " " << row.input.z;
    }
}

// Starts its tests partway up a ladder, above height 3, with the stick still pushed forward; a
// test that wants the character to stop lets go of it first. The ladder leans against a block
// whose near face is also at z = 2 and whose top is at the ladder's height of 12. If the climb
// does not begin, the fatal assertion in SetUp keeps the test body from running.
class Ladders : public RigTest {
protected:
    void SetUp() override {
        Enter(kFloor +
              "{use: Kit/Block, at: [0, 12, 12], size: [9, 12, 20]}, {use: Kit/Ladder, at: [0, 0, 2], height: 12}");
        Stick({0, 1});
        ASSERT_TRUE(RunUntil([&] { return position().y > 3.f; }, 2));
        ASSERT_TRUE(isClimbing());
    }
};

TEST_F(Ladders, LeadOntoTheTop) {
    RunSeconds(3);
    EXPECT_TRUE(isGrounded());
    EXPECT_FALSE(isDead());
    EXPECT_NEAR(position().y, 12.f, 0.03f);
    EXPECT_GT(position().z, 4.f);
}

TEST_F(Ladders, AreLeftAtTheFoot) {
    Stick({0, -1});
    RunSeconds(1.5);
    EXPECT_TRUE(isGrounded());
    EXPECT_NEAR(position().y, 0.f, 0.03f);
    EXPECT_LT(position().z, 0.f);
}

TEST_F(Ladders, AJumpLeavesBackwards) {
    // The stick is released so that the backward speed measured can come only from the jump.
    Stick({});
    Jump();
    RunSeconds(0.1);
    EXPECT_FALSE(isClimbing());
    EXPECT_NEAR(character->motor()->baseVelocity().z, -4.5f, 0.1f);
}

TEST_F(Ladders, ARevivalEndsTheClimb) {
    Stick({});
    character->Die();
    character->Revive({20, 1, -20}, {});
    RunSeconds(1);
    // Revived 1 above the floor, the character must end at height 0: gravity acts on it again,
    // which it would not do in a climb that had gone on.
    EXPECT_LT(Distance(position(), {20, 0, -20}), 0.03f);
    EXPECT_TRUE(isGrounded());
}

}  // namespace
}  // namespace Game
