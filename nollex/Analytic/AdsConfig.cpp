/*
 * Ties the members of `AdsConfig` to the names by which the platform's field code knows them.
 */
#include "nollex/Analytic/AdsConfig.h"

#include "platform/fields/Fields.h"

namespace Nollex {

// Changing a name here breaks the match with data that uses the old one.
void AdsConfig::Describe(Platform::Fields<AdsConfig>& fields) {
    fields.Add("timeStartToShowBanner", &AdsConfig::timeStartToShowBanner);
    fields.Add("timeStartToShowMREC", &AdsConfig::timeStartToShowMREC);
    fields.Add("timeStartToShowAppOpen", &AdsConfig::timeStartToShowAppOpen);
    fields.Add("levelStartToShowBanner", &AdsConfig::levelStartToShowBanner);
    fields.Add("levelStartToShowAppOpen", &AdsConfig::levelStartToShowAppOpen);
    fields.Add("showAppOpenFirst", &AdsConfig::showAppOpenFirst);
    fields.Add("levelStartToShowInterstitial", &AdsConfig::levelStartToShowInterstitial);
    // The two lists pair up by index: by default the gap is 40 from second 60, and 22 from second
    // 300.
    fields.Add("listTimeBetweenShowInterstitial", &AdsConfig::listTimeBetweenShowInterstitial);
    fields.Add("listTimeStartToShowInterstitial", &AdsConfig::listTimeStartToShowInterstitial);
}

}  // namespace Nollex
