#pragma once

#include <vector>

namespace Platform {
template <class T>
class Fields;
}

namespace Nollex {

/// How often ads may show. Times are seconds since install unless they say otherwise.
struct AdsConfig {
    static void Describe(Platform::Fields<AdsConfig>& fields);

    float timeStartToShowBanner = 0.f;
    float timeStartToShowMREC = 0.f;
    float timeStartToShowAppOpen = 0.f;
    float levelStartToShowBanner = 0.f;
    float levelStartToShowAppOpen = 0.f;
    bool showAppOpenFirst = false;
    float levelStartToShowInterstitial = 0.f;
    std::vector<float> listTimeBetweenShowInterstitial{40.f, 22.f};   ///< The least gap between ads in each tier.
    std::vector<float> listTimeStartToShowInterstitial{60.f, 300.f};  ///< Where each tier starts, since first launch.
};

}  // namespace Nollex
