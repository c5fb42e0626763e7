/*
 * Puts the player on or in front of level pieces and checks what they do to it: kill it, drop it,
 * carry it, teleport it or change its gravity. The checks are mostly made at times just before and
 * just after a change is due, so they hold the pieces to their timing as well as to their effect.
 * Pieces that vanish are followed through references taken beforehand or looked up again by name.
 * The Planets fixture adds a round body with its own pull, which the player enters and leaves
 * through teleporters.
 */
#include <fmt/core.h>

#include "game/Scripts/Logic/Props/PlatformBreakable.h"
#include "game/Scripts/Logic/Props/PlatformFade.h"
#include "game/Scripts/Logic/Props/Teleporter.h"
#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Contact.h"
#include "platform/scene/World.h"
#include "tests/game/Character/RigTest.h"
#include "wendle/Runtime/Audio/AudioConfig.h"

namespace Game {
namespace {

using namespace Platform;
using Props = RigTest;

TEST_F(Props, KillSurfacesKillWhoeverMeetsThemOrIsMetByThem) {
    Enter(kFloor + "{use: Kit/Kill, at: [0, 0.3, 2]}");
    Stick({0, 1});
    EXPECT_TRUE(RunUntil([&] { return isDead(); }, 1));

    // The stick is left alone here, so it is the sweeper that must reach the player.
    Enter(kFloor + "{use: Kit/Sweeper, at: [0, 0, 2]}");
    EXPECT_TRUE(RunUntil([&] { return isDead(); }, 2));

    // The trigger sits on a child while PlatformKill is on the parent, so a touch has to count for
    // the parent too.
    Enter("{PlatformKill: {}, children: [{at: [0, 1, 0], BoxCollider: {_isTrigger: true}}]}");
    EXPECT_TRUE(isDead());
    character->Revive({}, {});
    // The character reappears inside the trigger without having walked into it, and that must kill
    // as well.
    EXPECT_TRUE(RunUntil([&] { return isDead(); }, 0.1)) << "revived in it";
}

TEST_F(Props, AFadingBlockGoesAndComesBackEachTime) {
    Enter("{name: Step, use: Kit/FadingBlock}");
    const Ref<SceneObject> step = level->FindChild("Step");
    RunSeconds(0.5);
    EXPECT_TRUE(isGrounded());
    // The block goes between 0.5 and 0.65 s, and returns between 2.45 and 2.65 s, so it is away
    // for about two seconds.
    RunSeconds(0.15);
    EXPECT_FALSE(step->activeSelf());
    RunSeconds(1.8);
    EXPECT_TRUE(isDead());
    EXPECT_FALSE(step->activeSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(step->activeSelf());

    character->Revive({}, {});
    RunSeconds(0.9);
    // A second disappearance shows that the return made the block ready to fade again.
    EXPECT_FALSE(step->activeSelf());
}

TEST_F(Props, EachFadingBlockTouchedPlaysTheNextNoteOfOneTune) {
    const auto isPlaying = [](int note) {
        // Notes are told apart by comparing clips: the one that the numbered audio config refers
        // to must be the one a source is playing.
        const Ref<AudioClip> clip = Assets::Load<Wendle::AudioConfig>(fmt::format("Audio/Fade{}", note))->clip();
        return std::ranges::any_of(World::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->isPlaying() && source->clip() == clip;
        });
    };
    Enter(
        "{name: A, use: Kit/FadingBlock}, {name: B, use: Kit/FadingBlock, at: [0, 0, 3]},"
        "{name: C, use: Kit/FadingBlock, at: [0, 0, 6]}");
    // The player starts on block A, so the first note belongs to it and B and C continue with the
    // second and third.
    EXPECT_TRUE(isPlaying(1));
    Stick({0, 1});
    for (const auto& [block, note] : {std::pair{"B", 2}, {"C", 3}}) {
        const Ref<PlatformFade> fade = level->FindChild(block)->GetComponent<PlatformFade>();
        // A block that is no longer solid has been touched, which makes this the moment to listen
        // for its note.
        ASSERT_TRUE(RunUntil([&] { return !fade->isSolid(); }, 2)) << block;
        EXPECT_TRUE(isPlaying(note)) << block;
    }
}

TEST_F(Props, GlassHoldsOrBreaksHoweverOldItIsAndComesBack) {
    Enter("{use: Kit/Glass}, {name: Trap, use: Kit/Glass, at: [0, 0, 3], breaks: true}");
    // Six seconds on the pane that does not break show that glass gives way neither with age nor
    // under a standing player.
    RunSeconds(6);
    EXPECT_TRUE(isGrounded());

    const Ref<PlatformBreakable> pane = level->FindChild("Trap")->GetComponentInChildren<PlatformBreakable>();
    int breaks = 0;
    pane->onBreak.Add(level.get(), [&] { ++breaks; });
    Stick({0, 0.5f});
    ASSERT_TRUE(RunUntil([&] { return pane->isBroken; }, 2));
    // The list is copied, so it can still be read after the pane itself is gone. It is examined
    // before another frame runs, while the pieces are still about where the pane was.
    const auto splinters = pane->breakWindow();
    EXPECT_EQ(breaks, 1);
    ASSERT_EQ(splinters.size(), 18u);
    for (const Ref<SceneObject>& splinter : splinters) {
        EXPECT_NEAR(splinter->transform()->position().y, -0.1f, 0.05f);
        EXPECT_NEAR(splinter->transform()->position().z, 3.f, 2.6f);
    }
    RunSeconds(1);
    EXPECT_LT(splinters[0]->transform()->position().y, -5.f);

    RunSeconds(1.1);
    EXPECT_TRUE(isDead());
    // The old pane is destroyed and a new one takes its place, so the component has to be looked
    // up again to find it unbroken.
    EXPECT_FALSE(pane);
    EXPECT_FALSE(level->FindChild("Trap")->GetComponentInChildren<PlatformBreakable>()->isBroken);
}

TEST_F(Props, APaneTakesImpulsesUpToItsHealth) {
    const struct {
        float health;
        std::vector<float> impulses;
    } cases[] = {{0, {0}}, {5, {5, 0}}, {5, {6}}, {5, {2, 2, 2}}};
    for (const auto& each : cases) {
        const auto pane =
            Spawn(fmt::format("{{use: Kit/Parts/Pane, PlatformBreakable: {{useCollision: true, health: {}}}}}",
                              each.health))
                ->GetComponent<PlatformBreakable>();
        for (const float impulse : each.impulses) {
            EXPECT_FALSE(pane->isBroken);
            // The contact is handed to the pane directly, through its base class, so no falling
            // body is needed to produce an exact impulse.
            static_cast<Component&>(*pane).OnContact({.impulse = kUp * impulse});
        }
        EXPECT_TRUE(pane->isBroken);
    }
}

TEST_F(Props, MovingPiecesCarryTheirRider) {
    // The slider and the lift take 2 + 1 + 2 + 1 = 6 s for a full cycle, as long as the spinner's
    // turn, so checks 3 s apart find opposite ends. The player stands 3 from the spinner's centre,
    // and half a turn takes it from z = 0 to z = -6.
    const struct {
        std::string piece;
        Vector3 farthest;
    } cases[] = {{"{use: Kit/Slider, by: [0, 0, 5], seconds: 2, rest: 1}", {0, 0, 5}},
                 {"{use: Kit/Lift, rise: 5, seconds: 2, rest: 1}", {0, 5, 0}},
                 {"{use: Kit/Spinner, at: [0, 0, -3], seconds: 6}", {0, 0, -6}}};
    for (const auto& each : cases) {
        Enter(each.piece);
        RunSeconds(2.8);
        EXPECT_LT(Distance(position(), each.farthest), 0.2f) << each.piece;
        RunSeconds(3);
        EXPECT_LT(Length(position()), 0.2f) << each.piece;
    }
}

TEST_F(Props, ATeleporterSendsBackOnlyAfterItWasLeft) {
    Enter(R"({use: Kit/Block, size: 9}, {name: Here, use: Kit/Teleporter, to: There, at: [0, 0, 2]},
        {use: Kit/Block, at: [50, -30, 0], size: 9}, {name: There, use: Kit/Teleporter, to: Here, at: [50, -30, 0]})");
    Stick({0, 1});
    ASSERT_TRUE(RunUntil([&] { return position().x > 40.f; }, 1));
    // The stick still points forward, so the player walks off the pad it arrived on. Nothing may
    // send it back before it has left that pad.
    RunSeconds(0.5);
    EXPECT_FALSE(isDead()) << "the way down is no fall";
    EXPECT_GT(position().x, 40.f);

    // Turning round brings the player onto the pad anew, and this time it works.
    Stick({0, -1});
    EXPECT_TRUE(RunUntil([&] { return position().x < 1.f; }, 1));
}

// Starts its tests on a planet centred 40 above the floor. The entrance is placed relative to the
// planet, so it lies on the floor at z = 2, right ahead of the player, and the exit at x = 30.
// Arrive leaves the stick pushed forward, and can be called again after a revival at the origin.
class Planets : public RigTest {
protected:
    void SetUp() override {
        Enter(kFloor + "{use: Kit/Planet, at: [0, 40, 0], entrance: [0, -40, 2], exit: [30, -40, 0], spin: 0}");
        Arrive();
    }

    void Arrive() {
        Stick({0, 1});
        ASSERT_TRUE(RunUntil([&] { return position().y > 30.f; }, 2));
    }

    Vector3 gravity() const { return character->controller()->gravity(); }

    const Vector3 kCenter{0, 40, 0};
    const Vector3 kOwnGravity{0, -30, 0};
};

TEST_F(Planets, CanBeWalkedAllTheWayRound) {
    Stick({1, 0});
    float lowest = 99.f;
    // Records the lowest height and stops early if the player comes loose below the centre;
    // otherwise it walks for the full six seconds. The ground check below tells the two endings
    // apart.
    RunUntil([&] { return (lowest = std::min(lowest, position().y), !isGrounded() && lowest < 40.f); }, 6);
    EXPECT_LT(lowest, 36.f);
    EXPECT_TRUE(isGrounded());
    // Gravity must keep its strength of 30 and point from the player to the centre.
    EXPECT_LT(Distance(gravity(), Normalized(kCenter - position()) * 30.f), 1.f);
}

TEST_F(Planets, GiveGravityBackHoweverTheyAreLeft) {
    ASSERT_TRUE(RunUntil([&] { return position().x > 20.f; }, 3));
    EXPECT_EQ(gravity(), kOwnGravity) << "by the exit";

    character->Revive({}, {});
    Arrive();
    RunSeconds(0.3);
    // Raises the entrance's event by hand while the player is already on the planet. Were the
    // planet's pull remembered at that point as the gravity to give back, the revival would
    // restore the wrong one.
    level->FindChild("Planet/Entrance")
        ->GetComponent<Teleporter>()
        ->eventCharacterTeleport.Raise(*character->controller());
    RunSeconds(0.1);
    character->Revive({9, 0, 9}, {});
    RunSeconds(0.1);
    EXPECT_EQ(gravity(), kOwnGravity) << "by a revival, after entering twice";
}

}  // namespace
}  // namespace Game
