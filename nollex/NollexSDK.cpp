/*
 * Settles the time of the first launch, then starts the services. The order matters: the pause
 * between ads is chosen from that time, and while it is 0 the game would seem decades old and get
 * the last tier.
 */
#include "nollex/NollexSDK.h"

#include "nollex/Ads/NollexAdsSdk.h"
#include "nollex/Analytic/FirebaseManager.h"
#include "nollex/AppUtils.h"
#include "nollex/ParseNumber.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/storage/Preferences.h"

namespace Nollex {

using namespace Platform;

void NollexSDK::Init() {
    constexpr const char* kFirstOpenKey = "pref_time_first_open";

    Log::Info("NollexSDK Init");
    // A text that does not parse also becomes 0, and the present then counts as the first launch.
    timeFirstOpen() = ParseNumber<int64_t>(Preferences::GetString(kFirstOpenKey, "0")).value_or(0);
    if (timeFirstOpen() == 0) {
        timeFirstOpen() = AppUtils::CurrentTimeSeconds();
        Preferences::SetString(kFirstOpenKey, std::to_string(timeFirstOpen()));
    }
    FirebaseManager::Init();
    NollexAdsSdk::Init();
}

int64_t& NollexSDK::timeFirstOpen() {
    return RunState<int64_t, NollexSDK>::Get();
}

}  // namespace Nollex
