/*
 * Checks a character's life cycle, its size and its animation by acting on the spawned player and
 * reading back events, scene objects and component values. Death and revival are followed through
 * listeners and through references held across them, which turn false once their object is
 * destroyed. The sizes are set both through the slider and directly on the scale component, since
 * each has to show in the other. Spawn is used in place of Enter where a test needs a character
 * set up differently.
 */
#include <fmt/core.h>

#include <algorithm>

#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Logic/Character/CharacterAnimator.h"
#include "game/Scripts/Logic/Character/CharacterRagdoll.h"
#include "game/Scripts/Logic/Character/CharacterRenderer.h"
#include "game/Scripts/Logic/Character/CharacterScale.h"
#include "game/Scripts/Logic/Character/CharacterSkin.h"
#include "game/Scripts/Logic/Player/PlayerGUIScale.h"
#include "nollex/Analytic/RemoteConfig.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "tests/game/Character/RigTest.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {
namespace {

using namespace Platform;
using CharacterTest = RigTest;

bool AreFootstepsHeard() {
    return std::ranges::any_of(World::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
        // The clip is read just for sources that are playing, because && stops at the first false
        // operand.
        return source->isPlaying() && source->clip()->name() == "Footsteps";
    });
}

TEST_F(CharacterTest, DiesOnceFallsToPiecesAndComesBackWhole) {
    Enter(kFloor);
    int deaths = 0;
    // Both listeners are registered with the level as their owner and capture locals of this test
    // by reference, so they must not be called once the test has returned.
    Wendle::StaticBus<Event_Player_Die>::Subscribe(level.get(), [&] { ++deaths; });
    const Ref<SceneObject> skin = character->rendererComp()->skin()->sceneObject();
    int revivals = 0;
    character->eventRevive.Add(level.get(), [&] { ++revivals; });
    character->Revive({3, 0, 3}, {});
    EXPECT_EQ(revivals, 1) << "a living character is placed all the same";
    EXPECT_LT(Distance(position(), {3, 0, 3}), 0.01f);
    Stick({0, 1});
    RunSeconds(0.2);
    EXPECT_TRUE(AreFootstepsHeard());

    character->Die();
    // Killing a character that is already dead must not announce a second death, so the count
    // below stays at 1.
    character->Kill();
    RunSeconds(3);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(skin->activeSelf());
    EXPECT_FALSE(AreFootstepsHeard());
    const Ref<CharacterRagdoll> pieces = World::Find<CharacterRagdoll>();
    const Vector3 head = pieces->sceneObject()->FindChild("Head")->transform()->position();
    EXPECT_NEAR(head.y, 0.4f, 0.5f) << "it lies on the floor";

    character->Revive({5, 0, 5}, {});
    RunFrames();
    EXPECT_EQ(revivals, 2);
    EXPECT_TRUE(skin->activeSelf());
    // The reference was taken while the pieces lay on the floor; it reads false now because the
    // revival removed them.
    EXPECT_FALSE(pieces);
}

TEST_F(CharacterTest, AStickFigureVanishesInAnEffect) {
    Enter(kFloor);
    // The setting has to be in place before Die, which is where the choice between the ragdoll and
    // the effect shows.
    Nollex::RemoteConfig::CONFIG().characterStickEnable = true;
    character->Die();
    EXPECT_FALSE(World::Find<CharacterRagdoll>());
    EXPECT_NEAR(World::FindNamed("DeathPuff")->transform()->position().y, position().y + 1.f, 1e-4f);
}

TEST_F(CharacterTest, ADropOfMoreThanTenKills) {
    const struct {
        float drop, size;
        bool kills;
    } cases[] = {{9.5f, 1.f, false}, {10.8f, 1.f, true}, {15.f, 2.f, false}, {6.f, 0.5f, true}};
    for (const auto& each : cases) {
        // The player starts on a small block and walks off it onto a wide one lying lower by the
        // drop.
        Enter(fmt::format("{{use: Kit/Block}}, {{use: Kit/Block, at: [0, {}, 0], size: [99, 1, 99]}}", -each.drop));
        character->scale()->SetScale(each.size);
        Stick({0, 1});
        RunSeconds(3);
        EXPECT_EQ(isDead(), each.kills) << each.drop;
    }
}

TEST_F(CharacterTest, TheGroundRaySparesAFallTowardsGround) {
    // A fall of 24 would be deadly by the previous test's limit. At a gravity of 30 it takes about
    // sqrt(2 x 24 / 30) = 1.26 s, so three seconds cover the landing.
    Spawn("children: [" + kFloor + R"({use: Characters/Player, at: [0, 24, 0],
        with: {Character: {CharacterFallDetector: {_raycastCheckGround: true}}}}])");
    RunSeconds(3);
    EXPECT_TRUE(Player::instance()->character()->motor()->grounding().isStable);
}

TEST_F(CharacterTest, TheSliderSetsTheSizeExceptUnderACeiling) {
    Enter(kFloor + "{use: Kit/Block, at: [0, 3.5, 0], size: [4, 1, 4]}");
    player->SetEnabledScale(true);
    const Ref<Slider> slider = World::Find<Slider>();
    const Ref<Transform> knob = slider->sceneObject()->FindChild("Track/Knob")->transform();
    Tap(slider->PixelFor(2.f));
    // The slider keeps the value picked although the character stays at size 1. The ceiling's
    // underside is at 2.5, and a capsule that is 0.9 high at size 0.5 would need 3.6 at size 2.
    EXPECT_EQ(slider->value(), 2.f);
    EXPECT_EQ(character->scale()->scaleCurrent(), 1.f);
    EXPECT_FLOAT_EQ(knob->localScale().x, 1.f) << "the knob grows with the size it picks";

    Tap(slider->PixelFor(0.5f));
    EXPECT_FLOAT_EQ(character->motor()->capsuleHeight(), 0.9f);
    EXPECT_EQ(character->GetComponentInChildren<Animator>()->speed(), 2.f);
    EXPECT_FLOAT_EQ(knob->localScale().x, 0.5f);

    character->scale()->SetScale(1.25f);
    EXPECT_EQ(slider->value(), 1.25f);
    // The knob's scale runs in a straight line from 0.5 at size 0.5 to 1 at size 2: 0.5 + (1.25 -
    // 0.5) / 3 = 0.75.
    EXPECT_FLOAT_EQ(knob->localScale().x, 0.75f);
}

TEST_F(CharacterTest, AnimatesWhatItDoesAndNeedsNoSkinToBeAsked) {
    Enter(kFloor);
    const Ref<Animator> animator = character->GetComponentInChildren<Animator>();
    Stick({0, 1});
    RunSeconds(0.3);
    EXPECT_NEAR(animator->GetFloat(Animator::Hash("VelocityZ")), 1.f, 0.01f);
    Jump();
    RunSeconds(0.2);
    EXPECT_TRUE(animator->GetBool(Animator::Hash("Jumping")));
    RunSeconds(1);
    EXPECT_FALSE(animator->GetBool(Animator::Hash("Jumping")));
    character->Win();
    RunFrames();
    EXPECT_EQ(animator->CurrentState(0), "Win");

    // This character has no skin and an empty footstep sound. Nothing is expected of the calls
    // below except that they return.
    const auto bare =
        Spawn("{use: Characters/Character, CharacterSfx: {_sfxFootsteps: {}}}")->GetComponent<Character>();
    RunFrames(2);
    bare->Win();
    bare->animator()->PlayBlock();
    bare->Die();
}

}  // namespace
}  // namespace Game
