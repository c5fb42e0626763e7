#include "platform/render/Viewpoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Platform {
namespace {

/// Where a point lands in the picture, from -1 to 1 across each side.
Vector2 Projected(const Viewpoint& view, const Vector3& point) {
    const Vector4 clip = view.toClipSpace() * Vector4{point, 1.f};
    return Vector2{clip} / clip.w;
}

// A window narrower than 4:3 sees across its middle band what a 4:3 one sees, so that a portrait window loses nothing
// at the sides; a wider one sees as far up and down as any other.
TEST(Viewpoint, ANarrowPictureShowsWhatAFourByThreeOneDoesAcrossItsMiddle) {
    const Lens lens{.fieldOfView = 60.f};
    const float halfHeight = std::tan(30.f * kRadiansPerDegree);  // At a distance of 1.
    const struct {
        Vector2 pixels;
        float bandShare;  ///< Of the picture's height that the 4:3 band takes.
    } cases[] = {
        {{1280.f, 720.f}, 1.f},
        {{960.f, 720.f}, 1.f},
        {{800.f, 800.f}, 0.75f},
        {{720.f, 1280.f}, 0.421875f},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.pixels.x << "x" << row.pixels.y);
        const Viewpoint view({}, {}, lens, row.pixels);
        const float aspect = row.pixels.x / row.pixels.y;
        // The top corner of a 60° picture of 4:3, or of this shape when it is wider, lies at the picture's side.
        const Vector2 corner = Projected(view, {halfHeight * std::max(aspect, 4.f / 3.f), halfHeight, 1.f});
        EXPECT_NEAR(corner.x, 1.f, 1e-4f);
        EXPECT_NEAR(corner.y, row.bandShare, 1e-4f);
        EXPECT_NEAR(lens.HalfHeightAt(1.f, aspect), halfHeight / row.bandShare, 1e-4f);
    }
}

}  // namespace
}  // namespace Platform
