/*
 * Checks turning, moving, scaling and shaking a spawned Box that starts at [1, 0, 0]. Poses
 * halfway are reached by calling Advance on the tween itself, while the shake and the flow are
 * left to run through engine frames.
 */
#include "platform/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

class TransformTween : public Testing::EngineTest {
protected:
    Ref<Transform> target = Spawn("{name: Box, at: [1, 0, 0]}")->transform();
};

TEST_F(TransformTween, TurnsTheShortWayOrAsWritten) {
    // The short way from 0 to 270 is 90 degrees backwards, so halfway is -45, read as 315; taken
    // literally, halfway is 135.
    for (const auto& [mode, halfway] : {std::pair{RotateMode::Shortest, 315.f}, {RotateMode::Literal, 135.f}}) {
        Tweens::RotateLocal(target, {0.f, 270.f, 0.f}, 1.f, mode).StartingAt({}).Eased(Ease::Linear).Advance(0.5f);
        EXPECT_NEAR(target->localEulerAngles().y, halfway, 0.01f);
    }
}

TEST_F(TransformTween, FollowsAPathAtAnEvenPace) {
    const struct {
        PathType type;
        std::vector<Vector3> points;
        // Halfway is measured along the path: the linear one is 1 + 3 long, so 2 along it is (1,
        // 1, 0). Bezier points come in threes, the end first and then its two controls.
        Vector3 halfway;
        Vector3 end;
    } cases[] = {
        {PathType::Linear, {{1.f, 0.f, 0.f}, {1.f, 3.f, 0.f}}, {1.f, 1.f, 0.f}, {1.f, 3.f, 0.f}},
        {PathType::CatmullRom, {{2.f, 2.f, 0.f}, {4.f, 0.f, 0.f}}, {2.f, 2.f, 0.f}, {4.f, 0.f, 0.f}},
        {PathType::CubicBezier, {{4.f, 0.f, 0.f}, {0.f, 4.f, 0.f}, {4.f, 4.f, 0.f}}, {2.f, 3.f, 0.f}, {4.f, 0.f, 0.f}},
    };
    for (const auto& row : cases) {
        const Tween tween = Tweens::FollowPath(target, row.points, 1.f, row.type).From({}).Eased(Ease::Linear);
        tween.Advance(0.5f);
        EXPECT_LT(Distance(target->position(), row.halfway), 1e-3f);
        tween.Complete();
        EXPECT_EQ(target->position(), row.end);
    }
}

TEST_F(TransformTween, AShakeKeepsToItsAxesAndEndsWhereItBegan) {
    Tweens::Shake(target, 0.5f, {.strength = {0.f, 1.f, 1.f}});
    RunSeconds(0.1);
    EXPECT_EQ(target->position().x, 1.f);
    EXPECT_NE(target->position(), kRight);
    RunSeconds(0.5);
    EXPECT_EQ(target->position(), kRight);
}

TEST_F(TransformTween, AFlowWaitsUntilItCompletesOrDies) {
    struct Script {
        static Flow<> Run(Ref<Transform> target, int* stage) {
            // A kept tween outlives its completion, so this wait has to end on completing, not on
            // dying.
            co_await Tweens::Scale(target, Vector3{2.f}, 0.5f).Kept();
            *stage = 1;
            co_await Tweens::Move(target, kUp, 1.f).Looped(Tween::kEndless);
            *stage = 2;
        }
    };
    int stage = 0;
    Script::Run(target, &stage).Forget();
    RunSeconds(0.4);
    EXPECT_EQ(stage, 0);
    RunSeconds(2.);
    EXPECT_EQ(stage, 1);
    // The endless move can't complete; it dies with its target, which lets the flow go on.
    Destroy(target->sceneObject());
    RunFrames(2);
    EXPECT_EQ(stage, 2);
}

}  // namespace
}  // namespace Platform
