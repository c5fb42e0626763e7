#pragma once

#include "nollex/Ads/NollexAdsSdk.h"
#include "nollex/NollexSDK.h"
#include "tests/support/ServicesTest.h"

namespace Game {

/// For rules that depend on a reward, where the ad itself is beside the point.
class FreeAdsTest : public Testing::ServicesTest {
protected:
    /// From now on every reward is granted at once, and no ad shows. Without this, no ad is ever available.
    void MakeAdsFree() {
        BeRegularPlayer();
        Nollex::NollexSDK::Init();
        RunSeconds(1.);
        Nollex::NollexAdsSdk::freeAds() = true;
    }
};

}  // namespace Game
