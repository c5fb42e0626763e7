/*
 * Spawns small trees of rectangles from YAML and checks where they land in window pixels, with y
 * counting upwards from the bottom. The expected numbers follow from a layout 720 units high that
 * is scaled to the window, from anchors and pivots, and from the row and grid layouts. Other tests
 * cover the order in which labels are drawn and what remains of an object's position when its
 * rectangle is removed. Some checks come straight after a change, with no frame in between,
 * because placement has to be up to date at once.
 */
#include "platform/ui/UiRect.h"

#include <gmock/gmock.h>

#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "tests/support/UiTest.h"

namespace Platform {
namespace {

class UiPlacement : public Testing::UiTest {
protected:
    // The name must belong to an object that has a UiRect, as neither lookup is checked.
    static Rect BoundsOf(std::string_view name) {
        return World::FindNamed(name)->GetComponent<UiRect>()->pixelBounds();
    }
};

// Filling 1280 x 720 with a size of -40 leaves an inset of 20, so the parent's top right corner is
// (1260, 700). The child's own corner hangs 10 further in, at (1250, 690), and its 100 x 50 box
// starts at (1150, 640). At 2400 x 1080 the scale is 1080 / 720 = 1.5 and the layout is 1600 units
// wide: the box starts at (1470, 640) units, which is (2205, 960) in pixels.
TEST_F(UiPlacement, HangsFromItsAnchorsAtOnceAndFollowsTheScreen) {
    Spawn(R"(
        UiRect: {_anchors: Fill, _size: [-40, -40]}
        children: [{name: Corner, at: [-10, -10], UiRect: {_anchors: TopRight, _pivot: 1, _size: [100, 50]}}])");
    EXPECT_EQ(BoundsOf("Corner"), (Rect{1150.f, 640.f, 100.f, 50.f}));
    Screen::SetSize({2400, 1080});
    RunFrames();
    EXPECT_EQ(BoundsOf("Corner"), (Rect{2205.f, 960.f, 150.f, 75.f}));
}

// Below 4:3 the screen keeps that shape, as wide as the window, between bars of whole pixels; a touch comes back
// through the same transform. Each row resizes the window that the one before left.
TEST_F(UiPlacement, ANarrowWindowShowsTheScreenBetweenBarsAndTakesTouchesThroughThem) {
    Spawn(R"(
        children:
          - {name: Corner, at: [-10, -10], UiRect: {_anchors: TopRight, _pivot: 1, _size: [100, 50]}}
          - {name: Band, UiRect: {_anchors: Fill}}
          - {name: Sky, UiRect: {_anchors: Fill, _reachesWindow: true}})");
    // At 720 x 1280 the 4:3 screen is 720 x 540, with bars of (1280 - 540) / 2 = 370. The scale is
    // 540 / 720 = 0.75 and the layout 960 units wide, so the corner starts at x = (960 - 110) *
    // 0.75 = 637.5 and y = 370 + (720 - 60) * 0.75 = 865. The 1024 x 768 window is exactly 4:3 and
    // the last one is wider, so neither has bars.
    const struct {
        Vector2Int window;
        Rect corner;
        Rect band;
    } cases[] = {
        {{1280, 720}, {1170.f, 660.f, 100.f, 50.f}, {0.f, 0.f, 1280.f, 720.f}},
        {{720, 1280}, {637.5f, 865.f, 75.f, 37.5f}, {0.f, 370.f, 720.f, 540.f}},
        {{1440, 1440}, {1275.f, 1170.f, 150.f, 75.f}, {0.f, 180.f, 1440.f, 1080.f}},
        {{1024, 768}, {906.6667f, 704.f, 106.6667f, 53.3333f}, {0.f, 0.f, 1024.f, 768.f}},
        {{2560, 1080}, {2395.f, 990.f, 150.f, 75.f}, {0.f, 0.f, 2560.f, 1080.f}},
    };
    // A tolerance is needed because some scales are not exact, such as 768 / 720, whose results
    // are written above to four decimals.
    const auto near = [](const Rect& seen, const Rect& expected) {
        return std::abs(seen.x - expected.x) < 1e-3f && std::abs(seen.y - expected.y) < 1e-3f &&
               std::abs(seen.width - expected.width) < 1e-3f && std::abs(seen.height - expected.height) < 1e-3f;
    };
    for (const auto& [window, corner, band] : cases) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Screen::SetSize(window);
        RunFrames();
        EXPECT_PRED2(near, BoundsOf("Corner"), corner);
        EXPECT_PRED2(near, BoundsOf("Band"), band);
        // A rectangle that reaches the window covers the bars too, unlike the band, which stops at
        // them.
        EXPECT_PRED2(near, BoundsOf("Sky"), (Rect{0.f, 0.f, float(window.x), float(window.y)}));
        const UiRect& rect = *World::FindNamed("Corner")->GetComponent<UiRect>();
        EXPECT_TRUE(rect.ContainsPixel(corner.center()));
        // One full height above the centre is half a height above the top edge, so it must miss.
        EXPECT_FALSE(rect.ContainsPixel(corner.center() + Vector2{0.f, corner.height}));
        // The conversion has to be reversible for pixels outside the rectangle as well; in the
        // windows with bars this one lies in the lower bar.
        EXPECT_LT(Distance(rect.LocalToPixel(rect.PixelToLocal({3.f, 5.f})), Vector2{3.f, 5.f}), 1e-3f);
    }
}

// The padding takes 20 from each side of the 500 units. The fixed child sits at 20, centred in
// height at (100 - 40) / 2 = 30, and after the spacing the rest runs from 130 to 480, 350 wide.
// Without the fixed child its width and the spacing are free again, which gives 460 from 20. The
// backing ignores the layout, so it takes neither a place nor a spacing.
TEST_F(UiPlacement, ARowSharesWhatIsLeftAndClosesUpWhenAChildGoes) {
    Spawn(R"(
        UiRect: {_anchors: BottomLeft, _pivot: 0, _size: [500, 100]}
        RowLayout: {_spacing: 10, _padding: [20, 0]}
        children:
          - {name: Backing, UiRect: {_anchors: Fill, _ignoresLayout: true}}
          - {name: Fixed, UiRect: {_size: [100, 40]}}
          - {name: Rest, UiRect: {_anchors: Fill}})");
    EXPECT_EQ(BoundsOf("Fixed"), (Rect{20.f, 30.f, 100.f, 40.f}));
    EXPECT_EQ(BoundsOf("Rest"), (Rect{130.f, 0.f, 350.f, 100.f}));
    World::FindNamed("Fixed")->SetActive(false);
    EXPECT_EQ(BoundsOf("Rest"), (Rect{20.f, 0.f, 460.f, 100.f}));
}

// A cell width of 0 shares out the row: (210 - 10) / 2 = 100. Cells are numbered from 0, so Cell1
// ends the top row at y = 300 - 50 = 250, and Cell2 begins the next one at 250 - 10 - 50 = 190.
TEST_F(UiPlacement, AGridFillsRowsFromTheTopLeft) {
    Spawn(R"(
        UiRect: {_anchors: BottomLeft, _pivot: 0, _size: [210, 300]}
        GridLayout: {_columns: 2, _cellSize: [0, 50], _spacing: 10, _alignment: [0, 1]}
        children: [{repeat: 3, name: "Cell${i}", UiRect: {_anchors: Fill}}])");
    EXPECT_EQ(BoundsOf("Cell1"), (Rect{110.f, 250.f, 100.f, 50.f}));
    EXPECT_EQ(BoundsOf("Cell2"), (Rect{0.f, 190.f, 100.f, 50.f}));
}

// The canvas that names no layer comes first although it is last in the tree, and the one on the
// Ads layer comes last although it is first. In between, hierarchy order holds, also through
// objects that have no rectangle. The faded label has an alpha of 0, and the clipped one sits 200
// units from the centre of a clip 100 wide.
TEST_F(UiPlacement, LayersComeBeforeHierarchyOrderAndWhatIsHiddenIsLeftOut) {
    Spawn(R"(
        children:
          - {UiRect: {}, Canvas: {_layer: Ads}, Label: {_text: ad}}
          - {children: [{UiRect: {}, Label: {_text: view}, children: [{children: [{UiRect: {}, Label: {_text: inner}}]}]}]}
          - {UiRect: {}, Label: {_text: next}}
          - UiRect: {_size: 100}
            Canvas: {}
            UiClip: {}
            Label: {_text: scene}
            children:
              - {UiRect: {}, Label: {_text: child}}
              - {UiRect: {}, Label: {_text: faded}, UiGroup: {_alpha: 0}}
              - {UiRect: {}, Label: {_text: clipped}, at: [200, 0]})");
    EXPECT_THAT(Texts(), testing::ElementsAre("scene", "child", "view", "inner", "next", "ad"));
}

// Once the rectangle is gone, the local position must be the plain offset (3, 4), with nothing
// left of the top right anchor. The inactive object goes through the same steps without having
// been woken.
TEST_F(UiPlacement, ARectangleTakesItsAnchorsWithItEvenIfItNeverWoke) {
    for (const std::string isActive : {"true", "false"}) {
        const Ref<SceneObject> object = Spawn("{at: [3, 4], UiRect: {_anchors: TopRight}, active: " + isActive + "}");
        Destroy(object->GetComponent<UiRect>());
        RunFrames();
        EXPECT_EQ(object->transform()->localPosition(), Vector3(3.f, 4.f, 0.f));
    }
}

}  // namespace
}  // namespace Platform
