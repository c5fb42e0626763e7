/*
 * Measures a label by itself, then puts cards, a veil, clips and offsets around it and compares
 * what Ui::ShownLabels reports with rectangles worked out from that first measurement. The table
 * therefore depends on no exact glyph size. Each scene holds a single label and is destroyed
 * before the next one is built, because the helper looks at just the front entry of the list.
 */
#include <gmock/gmock.h>

#include <optional>

#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "tests/support/UiTest.h"

namespace Platform {
namespace {

class ShownLabels : public Testing::UiTest {
protected:
    // Empty when the list of shown labels is empty, which is how a fully hidden word is
    // recognised.
    static std::optional<Rect> Shown() {
        const std::vector<ShownLabel> shown = Ui::ShownLabels();
        return shown.empty() ? std::nullopt : std::optional(shown.front().pixels);
    }

    /// A word in the middle of a 1280 x 720 window, which is one pixel to the unit.
    static constexpr std::string_view kWord =
        R"({name: Word, UiRect: {_size: [300, 80]}, Label: {_text: Word, _fontSize: 48}})";
};

// What a person can read of a label: panels drawn over it hide it where they are solid, clips cut it, and only the
// window's edge leaves it whole, so that a label that runs off the window is seen to.
TEST_F(ShownLabels, AreWhatIsLeftOfTheirLettersAfterWhatHidesThem) {
    const Ref<SceneObject> alone = Spawn(std::string(kWord));
    const Rect whole = *Shown();
    // A 300 x 80 box centred in 1280 x 720 starts at (490, 320). The letters must lie inside it
    // and be centred near x = 640, while their size has loose lower bounds.
    EXPECT_TRUE((Rect{490.f, 320.f, 300.f, 80.f}).Contains(whole));
    EXPECT_GT(whole.height, 24.f);
    EXPECT_GT(whole.width, 60.f);
    EXPECT_LT(whole.center().x, 641.f);
    EXPECT_GT(whole.center().x, 639.f);
    Destroy(alone);
    RunFrames();

    const std::string word(kWord);
    // Offsets count from the window's centre, (640, 360). The card 640 wide at 320 covers x from
    // 640 to 1280, so the rest of the word ends at 640; the clip keeps 610 to 670. The card 20
    // wide covers 630 to 650 and leaves letters on both sides, so the rectangle around them stays
    // whole. The rounded card reaches 100 pixels past the word's box at the sides and 60 above and
    // below, which keeps the box out of its corners.
    const struct {
        const char* name;
        std::string yaml;
        // Empty where nothing may be left. The last row expects that although the backing ends at
        // the window's edge and the moved word runs past it.
        std::optional<Rect> shown;
    } cases[] = {
        {"a solid card over it", "children: [" + word + ", {UiRect: {_size: [400, 200]}, Image: {}}]", std::nullopt},
        {"a rounded card that it lies well inside",
         "children: [" + word + ", {UiRect: {_size: [500, 200]}, Image: {_radius: 60}}]", std::nullopt},
        {"a card under it", "children: [{UiRect: {_size: [400, 200]}, Image: {}}, " + word + "]", whole},
        {"a veil over it", "children: [" + word + ", {UiRect: {_anchors: Fill}, Image: {_color: '#00000080'}}]", whole},
        {"a card over its right half",
         "children: [" + word + ", {at: [320, 0], UiRect: {_size: [640, 720]}, Image: {}}]",
         Rect{whole.x, whole.y, 640.f - whole.x, whole.height}},
        {"a card over its middle, with letters either side",
         "children: [" + word + ", {UiRect: {_size: [20, 720]}, Image: {}}]", whole},
        {"a clip 60 wide", "UiRect: {_size: [60, 720]}\nUiClip: {}\nchildren: [" + word + "]",
         Rect{610.f, whole.y, 60.f, whole.height}},
        {"a move past the window's edge", "at: [700, 0]\nUiRect: {_anchors: Fill}\nchildren: [" + word + "]",
         Rect{whole.x + 700.f, whole.y, whole.width, whole.height}},
        {"a move past the edge of a solid backing over all of the window",
         "children: [{at: [700, 0], UiRect: {_anchors: Fill}, children: [" + word +
             "]}, {UiRect: {_anchors: Fill}, Image: {}}]",
         std::nullopt},
    };
    for (const auto& each : cases) {
        const Ref<SceneObject> root = Spawn(each.yaml);
        const std::optional<Rect> shown = Shown();
        // Ends the test on a mismatch, since the comparisons below read the expected rectangle
        // without checking that there is one.
        ASSERT_EQ(shown.has_value(), each.shown.has_value()) << each.name;
        if (shown) {
            EXPECT_NEAR(shown->x, each.shown->x, 1e-3f) << each.name;
            EXPECT_NEAR(shown->y, each.shown->y, 1e-3f) << each.name;
            EXPECT_NEAR(shown->width, each.shown->width, 1e-3f) << each.name;
            EXPECT_NEAR(shown->height, each.shown->height, 1e-3f) << each.name;
        }
        Destroy(root);
        // Lets the destroyed scene go before the next row is spawned, or its word could be the one
        // that is measured.
        RunFrames();
    }
}

}  // namespace
}  // namespace Platform
