/*
 * Fills a grid of two columns with the numbers 0 to 998 and checks that a few reused cells show
 * whichever items are in view, and that a drag scrolls where a near-still touch clicks. A cell
 * gets its number through UpdateContent and reports clicks into the context it shares with the
 * grid.
 */
#include "platform/ui/ScrollGrid.h"

#include <gmock/gmock.h>

#include <numeric>

#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/UiTest.h"

namespace Platform {
namespace {

struct Picks : GridContext {
    std::vector<int> indices;
};

struct NumberCell : GridCell<int, Picks> {
    void Initialize() override {
        // The index is asked for at the click, because a cell is reused for other items as the
        // grid scrolls.
        GetComponent<Button>()->onClick().Add(this, [this] { context().indices.push_back(index()); });
    }
    void UpdateContent(const int& number) override { GetComponent<Label>()->SetText(std::to_string(number)); }
};

struct NumberGrid : ScrollGrid<int, Picks> {
    void SetupCellTemplate() override { Setup<GridRow>(*sceneObject()->FindChild("Cell")); }
};

const Registration<NumberCell, NumberGrid> kRegistration;

class ScrollingGrid : public Testing::UiTest {
protected:
    ScrollingGrid() {
        std::vector<int> numbers(999);
        std::iota(numbers.begin(), numbers.end(), 0);
        grid->UpdateContents(numbers);
    }

    Ref<NumberGrid> grid = Spawn(R"(
        name: Grid
        UiRect: {_size: [220, 190]}
        UiClip: {}
        NumberGrid: {_columns: 2, _cellSize: 90, _spacing: 10}
        children: [{name: Cell, active: false, UiRect: {}, Label: {_isTarget: true}, Button: {}, NumberCell: {}}])")
                               ->GetComponent<NumberGrid>();
    // Cells of 90 with gaps of 10 put the centres of the four in view 50 from the middle.
    const Vector2 topRightCell = Centre("Grid") + Vector2{50.f, 50.f};
};

TEST_F(ScrollingGrid, AFewCellsShowAnyItem) {
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("0", "1", "2", "3"));
    grid->ScrollToItem(501, 0.3f, Ease::InOutSine, 0.f);
    RunSeconds(0.3);
    Tap(topRightCell);
    EXPECT_THAT(grid->context().indices, testing::ElementsAre(501));
    // 998 stands alone in the last row, so three numbers show. Three rows of cells are enough for
    // all 999 items.
    grid->JumpToItem(998);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("996", "997", "998"));
    EXPECT_EQ(grid->GetComponentsInChildren<GridRow>().size(), 3u);
}

TEST_F(ScrollingGrid, ADragScrollsInsteadOfClickingAndSpringsBackFromTheEnd) {
    // A slide of 4 still counts as a click, on item 1; -60 pulls the grid past its start and
    // clicks nothing.
    for (const float slide : {4.f, -60.f}) {
        Down(1, topRightCell);
        Move(1, topRightCell + Vector2{0.f, slide});
        EXPECT_EQ(grid->offset(), std::min(slide, 0.f));
        Up(1, topRightCell + Vector2{0.f, slide});
    }
    EXPECT_THAT(grid->context().indices, testing::ElementsAre(1));
    RunSeconds(1.);
    EXPECT_NEAR(grid->offset(), 0.f, 0.1f);
}

}  // namespace
}  // namespace Platform
