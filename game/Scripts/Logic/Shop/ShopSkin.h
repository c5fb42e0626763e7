#pragma once

#include "game/Scripts/Logic/Shop/ShopSkinCell.h"

namespace Game {

/// The grid of the skins that were in force when it started.
class ShopSkin final : public Platform::ScrollGrid<ShopSkinCellData, ShopSkinContext> {
public:
    class CellGroup final : public Platform::GridRow {};

    static void Describe(Platform::Fields<ShopSkin>& fields);

    /// Does nothing for the cell that is selected already.
    void UpdateSelection(int index);

    // Both select the cell and bring it to the middle.
    void ScrollTo(int index, float duration, Platform::Ease ease);
    void JumpTo(int index);

    void ForceRefresh() { Refresh(); }

    Platform::Event<Platform::Ref<CharacterSkinConfig>> eventSelected;

private:
    void OnStart() override;
    void SetupCellTemplate() override { Setup<CellGroup>(*_template->sceneObject()); }

    Platform::Ref<ShopSkinCell> _template;
};

}  // namespace Game
