/*
 * Fills the grid with a cell for each skin and keeps the selection in the context that the cells
 * share. A clicked cell raises `onCellSelected`, which selects and scrolls here, and
 * `eventSelected` passes the skin on.
 */
#include "game/Scripts/Logic/Shop/ShopSkin.h"

#include "game/Scripts/Factory/FactoryCharacter.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

namespace {

const Registration<ShopSkin, ShopSkin::CellGroup> kRegistration;

constexpr float kScrollSeconds = 0.3f;

}  // namespace

void ShopSkin::Describe(Fields<ShopSkin>& fields) {
    fields.Base<ScrollGridBase>();
    fields.Add("_template", &ShopSkin::_template);
}

void ShopSkin::UpdateSelection(int index) {
    if (index != context().selectedIndex) {
        // Stored before the refresh, because cells compare their own index with it.
        context().selectedIndex = index;
        Refresh();
        eventSelected.Raise(items().at(index).config);
    }
}

void ShopSkin::ScrollTo(int index, float duration, Ease ease) {
    UpdateSelection(index);
    ScrollToItem(index, duration, ease);
}

void ShopSkin::JumpTo(int index) {
    UpdateSelection(index);
    JumpToItem(index);
}

void ShopSkin::OnStart() {
    context().onCellSelected.Add(this, [this](int index) { ScrollTo(index, kScrollSeconds, Ease::InOutSine); });

    std::vector<ShopSkinCellData> cells;
    for (const Ref<CharacterSkinConfig>& skin : FactoryCharacter::skins()) {
        cells.push_back({skin});
    }
    UpdateContents(std::move(cells));
    // The selection starts at -1, so 0 counts as a change and raises `eventSelected`. The contents
    // must be in place by then.
    UpdateSelection(0);
}

}  // namespace Game
