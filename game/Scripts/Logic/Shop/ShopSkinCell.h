/*
 * Defines the grid's cell together with the data it draws and the context it shares with the grid.
 * The selection travels down to cells through that context, and clicks travel up.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/ScrollGrid.h"

namespace Platform {
class Image;
}

namespace Game {

class CharacterSkinConfig;

struct ShopSkinCellData {
    Platform::Ref<CharacterSkinConfig> config;
};

struct ShopSkinContext : Platform::GridContext {
    // No item has index -1, so nothing has focus at first and selecting item 0 is a real change.
    int selectedIndex = -1;
    Platform::Event<int> onCellSelected;
};

/// One skin in the shop's grid. Its object carries a button.
class ShopSkinCell final : public Platform::GridCell<ShopSkinCellData, ShopSkinContext> {
public:
    static void Describe(Platform::Fields<ShopSkinCell>& fields);

    void Initialize() override;
    void UpdateContent(const ShopSkinCellData& data) override;

private:
    Platform::Ref<Platform::SceneObject> _objEquippedBG;
    Platform::Ref<Platform::SceneObject> _objEquipped;
    Platform::Ref<Platform::SceneObject> _objNormalBG;
    Platform::Ref<Platform::SceneObject> _objLocked;
    Platform::Ref<Platform::SceneObject> _objFocus;
    Platform::Ref<Platform::Image> _imgIcon;
};

}  // namespace Game
