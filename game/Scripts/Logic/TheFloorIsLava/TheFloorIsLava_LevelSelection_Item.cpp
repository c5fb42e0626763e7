/*
 * Shows one level on a card and turns a press into a start callback. Construct may run many times
 * while the strip spins, each time replacing the level; ConstructStart then arms the card with the
 * level it holds at that moment. A press leads to StartLevel directly or, when the ad badge is on,
 * through a rewarded ad and OnReward.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelSelection_Item.h"

#include "game/Scripts/Factory/TheFloorIsLava_LevelConfig.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "wendle/Runtime/Animation/AnimationSequence.h"

namespace Game {

using namespace Platform;

const Registration<TheFloorIsLava_LevelSelection_Item> kRegistration;

void TheFloorIsLava_LevelSelection_Item::Describe(Fields<TheFloorIsLava_LevelSelection_Item>& fields) {
    fields.Add("_imgThumbnail", &TheFloorIsLava_LevelSelection_Item::_imgThumbnail);
    fields.Add("_objAds", &TheFloorIsLava_LevelSelection_Item::_objAds);
    fields.Add("_objCompleted", &TheFloorIsLava_LevelSelection_Item::_objCompleted);
    fields.Add("_txtTitle", &TheFloorIsLava_LevelSelection_Item::_txtTitle);
    fields.Show("_config", &TheFloorIsLava_LevelSelection_Item::_config);
    fields.Method("StartLevel", &TheFloorIsLava_LevelSelection_Item::StartLevel);
}

// Must run before ConstructStart, since it would undo the arming.
void TheFloorIsLava_LevelSelection_Item::OnStart() {
    _objAds->SetActive(false);
    _objCompleted->SetActive(false);
    button()->SetInteractable(false);
}

void TheFloorIsLava_LevelSelection_Item::Construct(Ref<TheFloorIsLava_LevelConfig> config) {
    _config = config;
    _imgThumbnail->SetSprite(config->thumbnail());
    _txtTitle->SetText(config->title());
}

void TheFloorIsLava_LevelSelection_Item::ConstructStart(StartCallback onStart, bool isAds) {
    _onStart = std::move(onStart);
    _objAds->SetActive(isAds);
    // The level is read here, so Construct must have run first.
    _objCompleted->SetActive(_config->data().isCompleted());
    GetComponentInChildren<Wendle::AnimationSequence>()->SetEnabled(true);
    button()->SetInteractable(true);
}

void TheFloorIsLava_LevelSelection_Item::Button_OnClick() {
    UIButtonBase::Button_OnClick();
    // The badge doubles as the record of the price: while it is hidden, the level starts without a
    // rewarded ad.
    if (!_objAds->activeSelf()) {
        AdsHelper::ShowInterstitial(AdsPlacement::TheFloorIsLava_Start_Button);
        StartLevel();
    } else if (!std::exchange(_isRewardPending, true)) {
        AdsHelper::ShowRewarded({this, &TheFloorIsLava_LevelSelection_Item::OnReward},
                                AdsPlacement::TheFloorIsLava_Start_Button);
    }
}

void TheFloorIsLava_LevelSelection_Item::OnReward(bool isSuccess) {
    // Cleared on failure too, so that another press can ask for an ad again.
    _isRewardPending = false;
    if (isSuccess) {
        StartLevel();
    }
}

void TheFloorIsLava_LevelSelection_Item::StartLevel() {
    // Until the card is armed there is no callback, and the call does nothing.
    if (_onStart) {
        _onStart(_config);
    }
}

}  // namespace Game
