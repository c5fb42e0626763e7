#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "nollex/Analytic/AdsConfig.h"

namespace Nollex {

/// The switches that can be set from afar, one field to a key.
struct RemoteConfig {
    static void Describe(Platform::Fields<RemoteConfig>& fields);

    /// The settings in force: the defaults below, until the fetched ones replace them. Read it at the moment of use.
    static RemoteConfig& CONFIG();
    static void Init() {}

    /// The defaults, changed by each value whose key names a field; letter case is ignored in keys and in truth values.
    /// Throws a `DataError` for a value that does not suit its field.
    static RemoteConfig FromValues(const std::map<std::string, std::string>& values);

    float GetTimeStartToShowBanner() const { return adsConfig.timeStartToShowBanner; }
    float GetTimeStartToShowMREC() const { return adsConfig.timeStartToShowMREC; }
    float GetTimeStartToShowAppOpen() const { return adsConfig.timeStartToShowAppOpen; }
    bool IsShowAppOpenFirst() const { return adsConfig.showAppOpenFirst; }
    float GetTimeStartToShowInterstitial() const;

    /// The least number of seconds between two full-screen ads, by how long ago the game was first launched.
    float GetTimeBetweenShowInterstitial() const;
    bool IsBlockAds(const std::string& placement) const { return setBlockAds.contains(placement); }

    /// Fills `adsConfig` and `setBlockAds` from their texts. Loading does not call it, so pacing keeps its defaults.
    void DecodeData();

    int appVersion = 0;
    std::optional<std::string> adsConfigStr;  ///< An `AdsConfig` as JSON.
    AdsConfig adsConfig;
    bool useBannerCollapsible = false;
    std::string blockAdsStr = "test1,test2";  ///< Placements, separated by commas.
    std::set<std::string> setBlockAds;
    bool adsBreakEnable = false;
    bool ratingEnabled = true;
    bool characterStickEnable = false;
    bool characterNonIPEnable = false;
};

}  // namespace Nollex
