/*
 * Builds a debug page that flips the switches of the three ad kinds and makes ad calls by hand,
 * under the Unset placement where one is asked for.
 */
#include "game/Scripts/Logic/Debug/DebugPageAds.h"

#include "game/Scripts/Data/DataAds.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"

namespace Game {

void DebugPageAds::Initialize() {
    // Takes the accessor and not its value, so the switch asks for the setting anew at each read
    // and write.
    const auto addSwitch = [this](const char* title, Wendle::WValue<bool>& (*setting)()) {
        AddSwitch(
            title, [setting] { return setting().value(); }, [setting](bool isOn) { setting().SetValue(isOn); });
    };
    addSwitch("Reward Enabled", DataAds::rewardEnabled);
    addSwitch("Interstitial Enabled", DataAds::interEnabled);
    addSwitch("Banner Enabled", DataAds::bannerEnabled);
    AddButton("Show Interstitial", [] { AdsHelper::ShowInterstitial(AdsPlacement::Unset); });
    AddButton("Show Reward", [] { AdsHelper::ShowRewarded({}, AdsPlacement::Unset); });
    AddButton("Show Banner", AdsHelper::ShowBanner);
    AddButton("Hide Banner", AdsHelper::HideBanner);
}

}  // namespace Game
