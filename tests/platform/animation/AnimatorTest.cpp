/*
 * Plays small controllers on a two-bone figure and reads the bones' heights to see which states
 * and layers are at work. Parameters set on the animator choose, blend or position the clips, and
 * the result shows only after time has run. The Armed controller builds on Base and adds a second
 * layer, so the tests can swap one for the other on a live animator. The last test feeds in broken
 * controllers and checks the complaint.
 */
#include "platform/animation/Animator.h"

#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/fields/Data.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

/// Each clip holds a bone at a height of its own, so a height tells what is playing and how far a fade has come.
class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest() {
        // Move blends an empty clip, height 0, with one at height 2 by Speed. Air needs a second
        // to fade in, while Move and Climb take over at once.
        Assets::AddText("Base", R"(
            type: AnimatorController
            _layers:
              - states:
                  - {name: Move, clip: {}, blendClip: {tracks: [{bone: Leg, move: [[0, 2, 0]]}]}, blendBy: Speed, fade: 0}
                  - {name: Air, clip: {tracks: [{bone: Leg, move: [[0, 10, 0]]}]}, fade: 1}
                  - {name: Climb, clip: {loops: false, tracks: [{bone: Leg, move: [0, [0, 4, 0], [0, 8, 0]]}]}, progressFrom: Height, fade: 0}
                transitions: [{from: [Move], to: Air, when: Jumping}, {from: [Air], to: Move, unless: Jumping}])");
        // The added layer is number 1. It starts with no weight and may move only Arm, although
        // Slash also has a track for Leg.
        Assets::AddText("Armed", R"(
            type: AnimatorController
            _base: Base
            _layers:
              - weight: 0
                mask: [Arm]
                states:
                  - {name: Ready, fade: 0}
                  - {name: Slash, clip: {length: 0.5, tracks: [{bone: Arm, move: [[0, 6, 0]]}, {bone: Leg, move: [[0, 6, 0]]}]}, fade: 0}
                transitions: [{from: [Slash], to: Ready, atEnd: true}])");
        owner = Spawn(R"(
            children:
              - {Animator: {_controller: Base}, children: [{name: Leg, at: [0, 100, 0], children: [{name: Arm}]}]}
              - {name: Sword, BoneAttachment: {_bone: Leg}})");
        animator = owner->GetComponentInChildren<Animator>();
    }

    // The leg rests at 100, so subtracting that leaves only what the clips add.
    float LegAfter(double seconds) {
        RunSeconds(seconds);
        return animator->FindBone("Leg")->localPosition().y - 100.f;
    }

    // Arm hangs under Leg, so its local height leaves out the leg's own movement.
    float arm() const { return animator->FindBone("Arm")->localPosition().y; }

    Ref<SceneObject> owner;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ParametersBlendClipsAndCrossFadeStates) {
    animator->SetFloat(Animator::Hash("Speed"), 0.5f);
    EXPECT_FLOAT_EQ(LegAfter(0.1), 1.f);

    animator->SetBool(Animator::Hash("Jumping"), true);
    animator->SetSpeed(2.f);
    // At double speed, 0.25 seconds cover half of the one-second fade, and halfway from 1 to 10 is
    // 5.5. The tolerance allows for whole frames.
    EXPECT_NEAR(LegAfter(0.25), 5.5f, 0.35f);
    EXPECT_FLOAT_EQ(LegAfter(0.5), 10.f);

    animator->SetBool(Animator::Hash("Jumping"), false);
    // The fade of 0 brings Move back at once, still at its blended height of 1.
    EXPECT_FLOAT_EQ(LegAfter(0.1), 1.f);
}

TEST_F(AnimatorTest, AParameterCanSetThePlaceInAClip) {
    animator->Play(Animator::Hash("Climb"));
    animator->SetFloat(Animator::Hash("Height"), 0.5f);
    // Height 0.5 picks the middle key, 4, however long the state has been playing. Running on
    // time, the clip would have moved on in 3 seconds.
    EXPECT_FLOAT_EQ(LegAfter(3.), 4.f);
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesUntilItsClipEnds) {
    animator->SetFloat(Animator::Hash("Speed"), 1.f);
    animator->Play(Animator::Hash("Slash"), 1);  // There is no such layer yet.
    RunFrames(2);
    animator->SetController(Assets::Load<AnimatorController>("Armed"));
    animator->Play(Animator::Hash("Slash"), 1);
    RunFrames();
    // Slash is playing, but its layer still has a weight of 0.
    EXPECT_EQ(arm(), 0.f);

    animator->SetLayerWeight(1, 1.f);
    // Speed 1 gives the base layer's 2. A 6 here would mean that the mask had let Slash reach the
    // leg.
    EXPECT_FLOAT_EQ(LegAfter(0.2), 2.f);
    EXPECT_FLOAT_EQ(arm(), 6.f);
    // Together with the 0.2 seconds above, this passes the clip's length of 0.5, so the layer
    // falls back to Ready, which moves nothing.
    RunSeconds(0.4);
    EXPECT_EQ(arm(), 0.f);
}

TEST_F(AnimatorTest, AnAttachmentFollowsItsBoneAndHidesWithoutIt) {
    const Ref<Transform> sword = owner->FindChild("Sword")->transform();
    animator->SetFloat(Animator::Hash("Speed"), 1.f);
    RunFrames();
    // The leg's rest height of 100 plus the 2 from Move.
    EXPECT_FLOAT_EQ(sword->position().y, 102.f);

    animator->sceneObject()->SetActive(false);
    RunFrames();
    // The sword is no child of the animator's object, so it is not switched off with it and is
    // hidden by a scale of zero.
    EXPECT_EQ(sword->localScale(), Vector3());
}

TEST_F(AnimatorTest, AControllerThatCannotBePlayedIsAWrongFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"_base: Wrong", "cannot be its own _base"},
        {"_layers: [{states: [{clip: {length: 0}}]}]", "length must be above 0"},
        {"_layers: [{states: [{name: A}], transitions: [{from: [A], to: B}]}]", "no state B"},
        {"_layers: [{states: [{name: A}], transitions: [{from: [C], to: A}]}]", "no state C"},
    };
    for (const auto& [yaml, message] : cases) {
        // The name must be Wrong, since the first case refers to itself by it.
        Assets::AddText("Wrong", std::string("type: AnimatorController\n") + yaml);
        EXPECT_THAT([] { Assets::LoadAny("Wrong"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Platform
