/*
 * Places simple solids before an eye at the origin and asks which sight lines they block and which
 * points lie inside them. Show spawns a solid and runs frames, Gather then collects what is drawn
 * within some bounds, and Hides, Holds and FirstEntry query that collection. Hiding and holding
 * are separate answers: several tests need a solid that blocks no view and yet can be stood in.
 */
#include "platform/camera/DrawnSolids.h"

#include <fmt/core.h>

#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

/// An eye at the origin looking along +z, and one solid to look at.
class DrawnSolidsTest : public Testing::EngineTest {
protected:
    Ref<SceneObject> Show(const std::string& object) {
        const Ref<SceneObject> shown = Spawn(object);
        RunFrames();
        return shown;
    }

    // `apart` marks the object being looked at, which is to block no view of itself.
    void Gather(const Transform* apart = nullptr) {
        const Viewpoint view({}, {}, Lens{}, {1280.f, 720.f});
        solids.Gather(view, Bounds::Around({0.f, 0.f, 10.f}, Vector3{20.f}), apart);
    }

    DrawnSolids solids;
};

TEST_F(DrawnSolidsTest, EachShapeHidesWhatIsBehindItsBodyAndNotWhatIsBesideIt) {
    // Each solid, 2 across, stands on the line of sight in a place of its own. A way through a corner of its cube,
    // which only the box fills, passes outside every round one.
    struct Case {
        const char* shape;
        bool fillsCorner;
    };
    const Case cases[] = {{"Box", true},   {"Sphere", false}, {"Cylinder", false}, {"Capsule", false},
                          {"Cone", false}, {"Dome", false},   {"Torus", false}};
    for (int index = 0; const Case& shape : cases) {
        const float z = 10.f + 5.f * static_cast<float>(index++);
        // Doubled braces come out of the formatting as single ones. The solids stand 5 apart, from
        // z = 10 to z = 40.
        Show(fmt::format("{{at: [0, 0, {}], MeshRenderer: {{_shape: {}, _size: [2, 2, 2]}}}}", z, shape.shape));
        // Earlier solids stay in the scene, so the bounds take in only the newest one.
        solids.Gather(Viewpoint({}, {}, Lens{}, {1280.f, 720.f}), Bounds::Around({0.f, 0.f, z}, Vector3{1.5f}));
        SCOPED_TRACE(shape.shape);
        // Inside the cube, whose half width is 1, but 1.27 from the upright axis and 1.56 from the
        // centre, so outside a round body of radius 1.
        const Vector3 corner{0.9f, 0.9f, z + 0.9f};
        EXPECT_TRUE(solids.Hides({0.f, 0.f, z - 3.f}, {0.f, 0.f, z + 3.f}));
        EXPECT_EQ(solids.Hides(corner - kUp * 5.f, corner + kUp * 5.f), shape.fillsCorner);
        EXPECT_EQ(solids.Holds(corner), shape.fillsCorner);
        EXPECT_FALSE(solids.Hides({3.f, 0.f, z - 3.f}, {3.f, 0.f, z + 3.f}));
    }
}

TEST_F(DrawnSolidsTest, ATorusHidesNothingThroughItsHole) {
    // The turn about x points the hole at the eye. The ring is 4 across and 0.6 thick, so its
    // middle runs at 2 - 0.3 = 1.7, where the second line goes through.
    Show("{at: [0, 0, 10], rotate: [90, 0, 0], MeshRenderer: {_shape: Torus, _size: [4, 0.6, 4]}}");
    Gather();
    EXPECT_FALSE(solids.Hides({}, {0.f, 0.f, 20.f}));
    EXPECT_TRUE(solids.Hides({1.7f, 0.f, 0.f}, {1.7f, 0.f, 20.f}));
}

TEST_F(DrawnSolidsTest, AWedgeHidesOnlyUnderItsSlope) {
    // Seen from the side, it rises towards +z.
    Show("{at: [0, 0, 10], MeshRenderer: {_shape: Wedge, _size: [2, 2, 2]}}");
    Gather();
    // The slope passes through the centre, so at z = 10.5 it is 0.5 high and this point lies below
    // it. At z = 9.5 it is at -0.5, and the next point, though within the wedge's box, lies above
    // it.
    EXPECT_TRUE(solids.Holds({0.f, -0.5f, 10.5f}));
    EXPECT_FALSE(solids.Holds({0.f, 0.5f, 9.5f}));
}

TEST_F(DrawnSolidsTest, FindsWhereTheWayFirstGoesIn) {
    Show(
        "{children: [{at: [0, 0, 10], MeshRenderer: {_shape: Sphere, _size: 2}},"
        "{at: [0, 0, 16], MeshRenderer: {_size: 2}}]}");
    Gather();
    const std::optional<float> entry = solids.FirstEntry({}, {0.f, 0.f, 20.f}, 1.f);
    ASSERT_TRUE(entry);
    // The entry is a fraction of the way, here 9 / 20 = 0.45: the sphere of radius 1 around z = 10
    // begins at 9, well before the box at 15.
    EXPECT_NEAR(*entry * 20.f, 9.f, 0.01f);
}

TEST_F(DrawnSolidsTest, SeeThroughSolidsHideNothingButCanBeStoodIn) {
    // The last two digits of the colour are its opacity, which is less than full.
    Show("{at: [0, 0, 10], MeshRenderer: {_size: [4, 4, 2], _color: \"#8FD8FFC0\"}}");
    Gather();
    EXPECT_FALSE(solids.Hides({}, {0.f, 0.f, 20.f}));
    EXPECT_TRUE(solids.Holds({0.f, 0.f, 10.f}));
    EXPECT_FALSE(solids.Holds({0.f, 0.f, 10.f}, 1.f));
}

// Unlike a see-through colour, a lowered renderer opacity also stops the solid from holding a
// point.
TEST_F(DrawnSolidsTest, AFadedSolidNeitherHidesNorIsAWall) {
    const Ref<SceneObject> shown = Show("{at: [0, 0, 10], MeshRenderer: {_size: [4, 4, 2]}}");
    shown->GetComponent<Renderer>()->SetOpacity(0.3f);
    Gather();
    EXPECT_FALSE(solids.Hides({}, {0.f, 0.f, 20.f}));
    EXPECT_FALSE(solids.Holds({0.f, 0.f, 10.f}));
}

TEST_F(DrawnSolidsTest, WhatIsLookedAtHidesNothingButCanBeStoodIn) {
    const Ref<SceneObject> shown = Show("{at: [0, 0, 10], children: [{MeshRenderer: {_size: [4, 4, 2]}}]}");
    // The mesh sits on a child, so setting an object apart must include what hangs under it.
    Gather(shown->transform().get());
    EXPECT_FALSE(solids.Hides({}, {0.f, 0.f, 20.f}));
    EXPECT_TRUE(solids.Holds({0.f, 0.f, 10.f}));
}

TEST_F(DrawnSolidsTest, ASolidAroundTheEyeHidesNothing) {
    // Its faces turn away from the eye, and are not drawn.
    Show("{at: [0, 0, 0], MeshRenderer: {_size: 4}}");
    Gather();
    EXPECT_FALSE(solids.Hides({}, {0.f, 0.f, 10.f}));
    EXPECT_TRUE(solids.Holds({}));
}

TEST_F(DrawnSolidsTest, WhatIsTooFarToShowHidesNothing) {
    // Past the end of the fog.
    Show("{at: [0, 0, 900], MeshRenderer: {_size: 50}}");
    // The far plane and the bounds both reach past the solid at 900, which leaves only the fog to
    // rule it out.
    solids.Gather(Viewpoint({}, {}, Lens{.farClip = 2000.f}, {1280.f, 720.f}), Bounds::Around({}, Vector3{1000.f}));
    EXPECT_FALSE(solids.Hides({}, {0.f, 0.f, 1000.f}));
}

}  // namespace
}  // namespace Platform
