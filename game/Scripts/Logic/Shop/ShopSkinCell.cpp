/*
 * Draws one skin and reports clicks on it. The cell does not select itself: it raises its index
 * through the shared context, and is redrawn when the grid refreshes.
 */
#include "game/Scripts/Logic/Shop/ShopSkinCell.h"

#include "game/Scripts/Factory/CharacterSkinConfig.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Game {

using namespace Platform;

const Registration<ShopSkinCell> kRegistration;

void ShopSkinCell::Describe(Fields<ShopSkinCell>& fields) {
    fields.Add("_objEquippedBG", &ShopSkinCell::_objEquippedBG);
    fields.Add("_objEquipped", &ShopSkinCell::_objEquipped);
    fields.Add("_objNormalBG", &ShopSkinCell::_objNormalBG);
    fields.Add("_objLocked", &ShopSkinCell::_objLocked);
    fields.Add("_objFocus", &ShopSkinCell::_objFocus);
    fields.Add("_imgIcon", &ShopSkinCell::_imgIcon);
}

void ShopSkinCell::Initialize() {
    // The index is read at the click and not captured, so it is the one the cell has at that
    // moment.
    GetComponent<Button>()->onClick().Add(this, [this] { context().onCellSelected.Raise(index()); });
}

void ShopSkinCell::UpdateContent(const ShopSkinCellData& data) {
    CharacterSkinConfig& skin = *data.config;
    _objEquipped->SetActive(skin.IsCurrent());
    _objEquippedBG->SetActive(skin.IsCurrent());
    _objNormalBG->SetActive(!skin.IsCurrent());
    _objLocked->SetActive(!skin.data().isUnlocked());
    // Focus follows the selection, not the equipped skin: with item 0 equipped and item 3
    // selected, each shows its own mark.
    _objFocus->SetActive(context().selectedIndex == index());
    _imgIcon->SetSprite(skin.thumbnail());
    sceneObject()->SetName(skin.name());
}

}  // namespace Game
