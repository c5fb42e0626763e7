#pragma once

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/tween/Tween.h"
#include "wendle/Runtime/UI/UIButtonBase.h"

namespace Platform {
class Image;
}  // namespace Platform

namespace Game {

class BoosterConfig;
struct Event_Booster;

/// Trades a rewarded ad for a booster, and shows the time that is left of it. While one booster runs, the buttons of
/// the others hide.
class BoosterButton : public Wendle::UIButtonBase {
public:
    static void Describe(Platform::Fields<BoosterButton>& fields);

    void Button_OnClick() override;

private:
    void OnWake() override;
    void OnStart() override { ResetGUI(); }
    void OnDestroy() override;

    void StaticBus_Booster(const Event_Booster* message);
    void OnReward(bool isEarned);
    void OnTimeUp();
    void ResetGUI();

    Platform::Ref<Platform::SceneObject> _objAds;  ///< Shown while the booster can be had.
    Platform::Ref<Platform::Image> _imgFill;       ///< Shown while it runs.
    Platform::Ref<BoosterConfig> _config;
    AdsPlacement _adsPlacement = AdsPlacement::Unset;
    Platform::Tween _tween;
};

}  // namespace Game
