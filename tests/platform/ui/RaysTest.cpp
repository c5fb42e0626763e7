/*
 * Draws red rays in a square of 400 pixels and samples points around its centre to tell beams,
 * gaps and fading apart.
 */
#include <cmath>

#include "platform/host/OffscreenDisplay.h"
#include "platform/math/Scalar.h"
#include "platform/render/Bitmap.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using RaysTest = Testing::EngineTest;

TEST_F(RaysTest, OnlyTheBeamsAreLitAndTheyFadeOutwards) {
    Spawn("{UiRect: {_anchors: Fill}, Canvas: {}, children: [{UiRect: {_size: 400}, Rays: {_color: \"#FF0000\"}}]}");
    OffscreenDisplay display;
    display.Draw();
    const Bitmap picture = display.Read();
    // Degrees clockwise from straight up, and the share of the way out.
    const auto red = [&](float degrees, float share) {
        // Turns a clockwise angle from the top into the usual one from the right. Pixel rows count
        // downwards, so y subtracts the sine.
        const float angle = (90.f - degrees) * kRadiansPerDegree;
        const float distance = 200.f * share;
        const int x = picture.width() / 2 + static_cast<int>(std::lround(std::cos(angle) * distance));
        const int y = picture.height() / 2 - static_cast<int>(std::lround(std::sin(angle) * distance));
        return static_cast<int>(picture.At(x, y).r);
    };
    // Just outside the radius of 200, so no ray reaches it.
    const int background = red(0.f, 1.05f);
    EXPECT_LT(background, 40);
    // These beams lie at multiples of 30 degrees, so 15 degrees further on is the middle of a gap.
    for (const float beam : {0.f, 30.f, 150.f, 330.f}) {
        EXPECT_GT(red(beam, 0.3f), 150) << beam;
        EXPECT_GT(red(beam, 0.3f), red(beam, 0.8f) + 60) << beam;
        EXPECT_GT(red(beam, 0.8f), background + 20) << beam;
        EXPECT_EQ(red(beam + 15.f, 0.5f), background) << beam;
    }
}

}  // namespace
}  // namespace Platform
