#include "platform/ui/SharedTextSize.h"

#include <gmock/gmock.h>

#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "tests/support/UiTest.h"

namespace Platform {
namespace {

class SharedTextSizes : public Testing::UiTest {
protected:
    /// The height of what the letters of the label with that text cover.
    static float InkHeight(std::string_view text) {
        for (const ShownLabel& shown : Ui::ShownLabels()) {
            if (shown.label->text() == text) {
                return shown.pixels.height;
            }
        }
        ADD_FAILURE() << text << " is not shown";
        return 0.f;
    }
};

// Capitals of one size cover the same height, so the short title matches the long one that had to shrink, and grows
// back once that one goes. A label of another name keeps its own size.
TEST_F(SharedTextSizes, MatchTheSmallestThatFitsAndFollowIt) {
    const Ref<SceneObject> row = Spawn(R"(
        UiRect: {_size: [600, 100]}
        RowLayout: {}
        SharedTextSize: {_labelName: Title}
        children:
          - {name: Title, UiRect: {_size: [200, 50]}, Label: {_text: HI, _fontSize: 40, _shrinksToFit: true}}
          - {name: Title, UiRect: {_size: [200, 50]}, Label: {_text: HIHIHIHIHIHIHIHIHIHI, _fontSize: 40, _shrinksToFit: true}}
          - {name: Other, UiRect: {_size: [200, 50]}, Label: {_text: IH, _fontSize: 40, _shrinksToFit: true}})");
    RunFrames();
    const float full = InkHeight("IH");
    EXPECT_LT(InkHeight("HIHIHIHIHIHIHIHIHIHI"), 0.8f * full);
    EXPECT_FLOAT_EQ(InkHeight("HI"), InkHeight("HIHIHIHIHIHIHIHIHIHI"));

    row->transform()->child(1)->sceneObject()->SetActive(false);
    RunFrames();
    EXPECT_FLOAT_EQ(InkHeight("HI"), full);
}

}  // namespace
}  // namespace Platform
