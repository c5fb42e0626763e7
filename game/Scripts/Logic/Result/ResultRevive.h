#pragma once

#include "game/Scripts/Logic/Result/ResultScreen.h"
#include "platform/core/Callback.h"

namespace Wendle {
class View;
}  // namespace Wendle

namespace Game {

/// Offers another life for a rewarded ad. It stays open until that is earned or declined.
class ResultRevive : public ResultScreen {
public:
    static void Describe(Platform::Fields<ResultRevive>& fields);

    /// `onRevive` hears true when the life is earned, and false when it is declined.
    void Construct(AdsPlacement adsPlacementRevive, AdsPlacement adsPlacementCancel, Platform::Callback<bool> onRevive);

private:
    void OnStart() override;
    void BtnRevive_OnClick();
    void BtnCancel_OnClick();
    void OnReward(bool isEarned);

    Platform::Ref<Platform::Button> _btnRevive;
    Platform::Ref<Platform::Button> _btnCancel;
    Platform::Ref<Wendle::View> _view;
    AdsPlacement _adsPlacementRevive = AdsPlacement::Unset;
    AdsPlacement _adsPlacementCancel = AdsPlacement::Unset;
    Platform::Callback<bool> _onRevive;
};

}  // namespace Game
