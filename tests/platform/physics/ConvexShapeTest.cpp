/*
 * Checks the distance and normal that a convex shape reports for a capsule. Random placements go
 * to a box and to a hull of the same eight corners, and brute-force sampling gives the distance to
 * compare with. A hull of points in one plane must throw.
 */
#include "platform/physics/ConvexShape.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Random.h"

namespace Platform {
namespace {

// The box and the hull have separate code. Both must agree with the nearest of many points along the segment.
TEST(ConvexShape, BoxAndHullMeasureWhatSamplingMeasures) {
    Random::SetSeed(7);
    const Vector3 extents{2.f, 0.5f, 1.f};
    std::vector<Vector3> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the signs: corner 5 is binary 101, which gives (2, -0.5, 1).
        corners.push_back(extents * Vector3{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1});
    }
    std::vector<ConvexShape> shapes{ConvexShape::Box(extents), ConvexShape::Hull(corners)};

    for (int round = 0; round < 300; ++round) {
        const Vector3 position = Random::InsideUnitSphere();
        const Quaternion rotation = FromEuler(Random::InsideUnitSphere() * 180.f);
        const Capsule capsule{Random::InsideUnitSphere() * 5.f, Random::InsideUnitSphere() * 5.f, 0.3f};
        float sampled = 100.f;
        for (int sample = 0; sample <= 1000; ++sample) {
            const Vector3 point = Inverse(rotation) * (Lerp(capsule.a, capsule.b, sample / 1000.f) - position);
            Vector3 outside;
            for (int axis = 0; axis < 3; ++axis) {
                outside[axis] = std::max(0.f, std::abs(point[axis]) - extents[axis]);
            }
            sampled = std::min(sampled, Length(outside));
        }

        for (ConvexShape& shape : shapes) {
            shape.Place(position, rotation);
            const Separation apart = shape.SeparationFrom(capsule);
            // Zero means that the segment enters the box, and sampling can't tell how deep.
            // Outside, samples up to 0.01 apart can miss the nearest point by 0.005, which at a
            // distance of 0.01 adds 0.0012, still under the tolerance.
            if (sampled > 0.01f) {
                ASSERT_NEAR(apart.distance, sampled - capsule.radius, 2e-3f) << round;
            }
            // Moved along the normal by what is missing, the capsule is just clear.
            ASSERT_GT(shape.SeparationFrom(capsule.Moved(-apart.normal * apart.distance)).distance, -2e-3f) << round;
        }
    }
}

TEST(ConvexShape, FlatPointsAreRefused) {
    const std::vector<Vector3> flat{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    EXPECT_THROW(ConvexShape::Hull(flat), std::invalid_argument);
}

}  // namespace
}  // namespace Platform
