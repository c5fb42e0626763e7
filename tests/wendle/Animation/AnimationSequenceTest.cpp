/*
 * Plays animation sequences described in YAML on a spawned object and compares its position,
 * scale, alpha or the sequence's duration with values worked out by hand. The object starts at a
 * height of 50, and the move step adds 100 to it over one second, evenly. Most checks let the
 * engine's frames drive the sequence, while the manual one advances it directly.
 */
#include "wendle/Runtime/Animation/AnimationSequence.h"

#include "platform/ui/UiGroup.h"
#include "tests/support/EngineTest.h"

namespace Wendle {
namespace {

using namespace Platform;

class AnimationSequences : public Testing::EngineTest {
protected:
    // Both arguments are pasted into the YAML as they are, so the rotation may be a number or a
    // list. The object also carries a rectangle, a group and an image, for the steps that act on
    // those.
    Ref<AnimationSequence> Animate(const std::string& fields, const std::string& rotate = "0") {
        return Spawn("{at: [0, 50, 0], rotate: " + rotate +
                     ", UiRect: {}, UiGroup: {}, Image: {}, AnimationSequence: {" + fields + "}}")
            ->GetComponent<AnimationSequence>();
    }

    const std::string rise = "_steps: [{type: AnimationSequenceStepTransformMove, _value: [0, 100, 0]}]";
};

// Nothing moves until the sequence is asked for, so the first 1.5 seconds leave the height at 50.
// Each request then builds a new run from the present height, which gives 150 and then 250.
TEST_F(AnimationSequences, IsBuiltOnDemandAndAgainFromWhereItEnded) {
    const Ref<AnimationSequence> animation = Animate(rise);
    for (const float expected : {50.f, 150.f, 250.f}) {
        RunSeconds(1.5);
        EXPECT_EQ(animation->transform()->offset().y, expected);
        animation->sequence();
    }
}

// Fifteen frames are a quarter of a second, so a restart reaches 50 + 25 = 75, and playing
// backwards from the completed 150 reaches 125. The next fifteen frames show that disabling has
// paused it.
TEST_F(AnimationSequences, ActsOnEnableAndOnDisable) {
    const std::pair<std::string, float> cases[] = {
        {"Restart", 75.f}, {"Complete", 150.f}, {"[Complete, Restart]", 75.f}, {"[Complete, PlayBackwards]", 125.f}};
    for (const auto& [action, expected] : cases) {
        const Ref<AnimationSequence> animation =
            Animate(rise + ", _actionOnDisable: Pause, _actionOnEnable: " + action);
        RunFrames(15);
        animation->SetEnabled(false);
        RunFrames(15);
        EXPECT_NEAR(animation->transform()->offset().y, expected, 0.01f) << action;
    }
}

// Here the duration field is the speed, 2. The measure runs from the present value to the given
// one: the offset (0, 50) is 50 from (30, 10), which lasts 25 seconds, and a scale going from 1 to
// 2 on three axes measures the root of 3. The row with three coordinates gives 0 although its z
// differs.
TEST_F(AnimationSequences, ASpeedBasedStepLastsItsMeasureOverItsSpeed) {
    const std::pair<std::string, float> cases[] = {
        {"TransformScale, _value: 2", std::sqrt(3.f)},  {"UiGroup, _alpha: 0.25", 0.75f},
        {"GraphicColor, _value: [0, 2, 0.5, 1]", 0.5f}, {"UiRectAnchorPos, _value: [30, 10, 0]", 50.f},
        {"UiRectAnchorPos3D, _value: [0, 50, 9]", 0.f}, {"TransformRotate, _value: [0, 90, 0]", 0.f},
    };
    for (const auto& [step, measure] : cases) {
        const auto animation =
            Animate("_steps: [{_isSpeedBased: true, _duration: 2, type: AnimationSequenceStep" + step + "}]");
        EXPECT_NEAR(animation->sequence().duration(), measure / 2.f, 1e-5f) << step;
    }
    // Angles this near the origin point nowhere, however far apart they are as directions.
    const auto nearOrigin =
        Animate("_steps: [{_isSpeedBased: true, type: AnimationSequenceStepTransformRotate, _value: [0, 0.0001, 0]}]",
                "[0.0001, 0, 0]");
    EXPECT_EQ(nearOrigin->sequence().duration(), 0.f);
}

TEST_F(AnimationSequences, LaysItsStepsOutInTimeAndCanBeSteppedByHand) {
    const Ref<AnimationSequence> animation = Animate(R"(_updateType: Manual, _delay: 0.5, _steps: [
        {type: AnimationSequenceStepInterval, _duration: 1},
        {type: AnimationSequenceStepTransformScale, _value: 1},
        {type: AnimationSequenceStepUiGroup, _addType: Join, _relative: false, _changeStartValue: true, _alpha: 0.5},
        {type: AnimationSequenceStepCallback, _callback: [{on: ., call: SceneObject.SetActive, with: false}]}])");
    const Sequence sequence = animation->sequence();
    // With manual updates, three seconds of frames must not move it; otherwise the values below
    // would be those of a finished sequence.
    RunSeconds(3.);
    // The delay of 0.5 and the interval of 1 leave 0.5 of these 2 seconds for the joined steps,
    // which are then halfway: the scale between 1 and 2, the alpha between 0 and 0.5.
    sequence.Advance(2.f);
    EXPECT_FLOAT_EQ(animation->transform()->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(animation->GetComponent<UiGroup>()->alpha(), 0.25f);
    EXPECT_TRUE(animation->sceneObject()->activeSelf());
    // Reaches 2.5 seconds, the end of the joined steps, where the callback switches the object
    // off.
    sequence.Advance(0.5f);
    EXPECT_FALSE(animation->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Wendle
