#pragma once

#include "platform/core/Callback.h"
#include "platform/math/Vector.h"

namespace Nollex {

enum class AdsViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// An ad network as the facade sees it. Each show calls back once, on the main thread: when the ad is over, or at once
/// when there is none.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    virtual void ShowAppOpen(Platform::Callback<> onClosed) = 0;
    virtual void ShowInterstitial(Platform::Callback<> onClosed) = 0;
    virtual void ShowRewarded(Platform::Callback<bool> onReward) = 0;

    virtual void ShowBanner(AdsViewPosition position) = 0;
    virtual void SetBannerPosition(AdsViewPosition position) = 0;
    virtual void HideBanner() = 0;

    /// The medium rectangle.
    virtual void ShowMREC(AdsViewPosition position) = 0;
    virtual void HideMREC() = 0;

    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsBannerReady() const = 0;

    /// In pixels.
    virtual Platform::Vector2 GetBannerSize() const = 0;
};

}  // namespace Nollex
