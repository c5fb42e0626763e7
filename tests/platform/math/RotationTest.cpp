/*
 * Fixes the conventions of the rotation helpers and their behaviour where a direction or an axis
 * is not unique.
 */
#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

TEST(Rotation, EulerAnglesApplyZThenXThenYInALeftHandedWorld) {
    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // z takes right to up, x takes up to forward, y takes forward to right.
    EXPECT_LT(Distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
}

TEST(Rotation, EulerAnglesSurviveARoundTripEvenLookingStraightDown) {
    for (const Vector3& angles : {Vector3{0, 0, 0}, {10, 200, 30}, {300, 45, 181}, {90, 40, 0}, {270, 10, 25}}) {
        // Looking straight up or down, y and z turn about the same line and many angles mean one
        // rotation, so rotations are compared instead of angles.
        EXPECT_LT(Angle(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.05f);
    }
    // Angles come back in positive degrees, so -10 returns as 350.
    EXPECT_LT(Distance(ToEuler(FromEuler({-10, 200, 30})), Vector3{350, 200, 30}), 1e-3f);
}

TEST(Rotation, AnAboutTurnStaysLevel) {
    const Vector3 turned = RotateTowards(kForward * 2.f, -kForward, kPi / 2);
    // Opposite directions leave the axis open. Either side will do, but the turn must not go over
    // the top.
    EXPECT_NEAR(std::abs(turned.x), 2.f, 1e-5f);
    EXPECT_NEAR(Slerp(kRight, -kRight, 0.5f).y, 0.f, 1e-5f);
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(Rotation, LookingCopesWithNoDirectionAndWithStraightUp) {
    EXPECT_EQ(LookRotation({}), Quaternion{});
    // Here the direction runs along the usual up, which leaves no sideways axis to derive.
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_LT(Angle(LookRotation({1, 0, 1}), FromEuler({0, 45, 0})), 0.01f);
}

}  // namespace
}  // namespace Platform
