/*
 * Shows the skin selected in the grid, with a button to unlock or equip it. Selections arrive
 * through `eventSelected`; a change made here is stored in the skin data and then drawn again in
 * both the preview and the grid.
 */
#include "game/Scripts/Logic/Shop/ShopSkinPreview.h"

#include "game/Scripts/Data/DataCharacterSkin.h"
#include "game/Scripts/Factory/CharacterSkinConfig.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Shop/ShopSkin.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "wendle/Runtime/Audio/AudioManager.h"

namespace Game {

using namespace Platform;

const Registration<ShopSkinPreview> kRegistration;

void ShopSkinPreview::Describe(Fields<ShopSkinPreview>& fields) {
    fields.Add("_imgIcon", &ShopSkinPreview::_imgIcon);
    fields.Add("_objUnlock", &ShopSkinPreview::_objUnlock);
    fields.Add("_objEquip", &ShopSkinPreview::_objEquip);
    fields.Add("_objEquipped", &ShopSkinPreview::_objEquipped);
    fields.Add("_shopSkin", &ShopSkinPreview::_shopSkin);
    fields.Add("_txtName", &ShopSkinPreview::_txtName);
    fields.Add("_sfxUnlock", &ShopSkinPreview::_sfxUnlock);
    fields.Show("_config", &ShopSkinPreview::_config);
}

void ShopSkinPreview::Setup(Ref<CharacterSkinConfig> config) {
    _config = config;
    const bool isUnlocked = config->data().isUnlocked();
    _imgIcon->SetSprite(config->thumbnail());
    _txtName->SetText(config->name());
    // A locked skin offers unlock, and an unlocked one offers equip unless it is already current.
    _objUnlock->SetActive(!isUnlocked);
    _objEquipped->SetActive(config->IsCurrent());
    _objEquip->SetActive(isUnlocked && !config->IsCurrent());
}

void ShopSkinPreview::OnWake() {
    // `ShopSkin` raises its first selection from its own `OnStart`, so subscribing any later could
    // miss it.
    _shopSkin->eventSelected.Add(this, &ShopSkinPreview::ShopSkin_EventSelected);
}

void ShopSkinPreview::OnStart() {
    _objUnlock->GetComponent<Button>()->onClick().Add(this, &ShopSkinPreview::BtnUnlock_OnClick);
    _objEquip->GetComponent<Button>()->onClick().Add(this, &ShopSkinPreview::BtnEquip_OnClick);
}

void ShopSkinPreview::BtnUnlock_OnClick() {
    // The reward belongs to the skin, not to this screen: by then the selection may have moved, or the shop closed.
    const auto onReward = [skin = _config, preview = Ref(this)](bool isEarned) {
        if (!isEarned) {
            return;
        }
        skin->data().Unlock();
        // An earned skin is equipped as well as unlocked, and then saved, whether or not the
        // preview still exists.
        DataCharacterSkin::SetCurrent(skin->name());
        DataCharacterSkin::Save();
        if (preview) {
            // This redraws the skin selected now, which may differ from the one just earned.
            preview->Redraw();
            Wendle::AudioManager::Play(preview->_sfxUnlock);
        }
    };
    // The callback is bound to the skin and not to `this`, in keeping with the reward outliving
    // the screen.
    AdsHelper::ShowRewarded({_config.get(), onReward}, AdsPlacement::Shop_Skin_Unlock);
}

void ShopSkinPreview::BtnEquip_OnClick() {
    DataCharacterSkin::SetCurrent(_config->name());
    Redraw();
}

void ShopSkinPreview::Redraw() {
    Setup(_config);
    // Selecting the same index again does nothing, so the cells need this to update their equipped
    // and locked marks.
    _shopSkin->ForceRefresh();
}

}  // namespace Game
