/*
 * Turns a flat map of keys and texts into typed settings and answers how long to wait between
 * full-screen ads. `FromValues` starts from the defaults and writes through the described fields,
 * so a member left out of `Describe` cannot be set from a key. `adsConfig` and `setBlockAds` are
 * such members: `DecodeData` fills them from two of the texts, and the getters read whatever they
 * hold at the moment of the call.
 */
#include "nollex/Analytic/RemoteConfig.h"

#include <algorithm>

#include "nollex/AppUtils.h"
#include "nollex/NollexSDK.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/core/Text.h"
#include "platform/fields/FieldData.h"
#include "platform/fields/Fields.h"
#include "platform/storage/Json.h"

namespace Nollex {

using namespace Platform;

namespace {

/// Seconds, wherever the lists give no answer.
constexpr float kFallbackWait = 60.f;

}  // namespace

void RemoteConfig::Describe(Fields<RemoteConfig>& fields) {
    fields.Add("appVersion", &RemoteConfig::appVersion);
    fields.Add("adsConfigStr", &RemoteConfig::adsConfigStr);
    fields.Add("useBannerCollapsible", &RemoteConfig::useBannerCollapsible);
    fields.Add("blockAdsStr", &RemoteConfig::blockAdsStr);
    fields.Add("adsBreakEnable", &RemoteConfig::adsBreakEnable);
    fields.Add("ratingEnabled", &RemoteConfig::ratingEnabled);
    fields.Add("characterStickEnable", &RemoteConfig::characterStickEnable);
    fields.Add("characterNonIPEnable", &RemoteConfig::characterNonIPEnable);
}

RemoteConfig& RemoteConfig::CONFIG() {
    return RunState<RemoteConfig>::Get();
}

RemoteConfig RemoteConfig::FromValues(const std::map<std::string, std::string>& values) {
    RemoteConfig config;
    for (const auto& [key, text] : values) {
        // Keys that differ only in case write the same field, and the last in map order wins:
        // "APPVERSION" sorts before "appVersion", so the latter stays.
        for (const Field& field : TypeOf<RemoteConfig>().fields()) {
            if (ToLower(field.name) == ToLower(key)) {
                // Only truth values are lowered, so "True" reads as "true"; other texts, such as
                // JSON, must keep their case.
                Data value = Data::Text(field.valueType->kind == ValueType::Kind::Bool ? ToLower(text) : text);
                value.key = key;
                ReadValue(value, *field.valueType, field.In(&config));
            }
        }
    }
    return config;
}

float RemoteConfig::GetTimeStartToShowInterstitial() const {
    const std::vector<float>& starts = adsConfig.listTimeStartToShowInterstitial;
    return starts.empty() ? kFallbackWait : starts.front();
}

float RemoteConfig::GetTimeBetweenShowInterstitial() const {
    const std::vector<float>& starts = adsConfig.listTimeStartToShowInterstitial;
    const std::vector<float>& gaps = adsConfig.listTimeBetweenShowInterstitial;
    const double now = static_cast<double>(AppUtils::CurrentTimeSeconds());  // A stored time may be anything at all.
    // Unix seconds are too large for a float, which would round them to steps of 128, so only the
    // difference is narrowed.
    const auto elapsed = static_cast<float>(now - static_cast<double>(NollexSDK::timeFirstOpen()));
    // Goes from the last start to the first, so with ascending starts the latest one passed
    // decides. With starts {0, 300} and gaps {60, 30}, 400 seconds gives 30, while 100, or exactly
    // 300, gives 60.
    for (size_t tier = starts.size(); !gaps.empty() && tier-- > 0;) {
        if (elapsed > starts[tier]) {
            // When there are fewer gaps than starts, the last gap serves the remaining tiers.
            return gaps[std::min(tier, gaps.size() - 1)];
        }
    }
    return kFallbackWait;
}

void RemoteConfig::DecodeData() {
    if (adsConfigStr && !adsConfigStr->empty()) {
        // Cleared first, so that a field absent from the new text returns to its default instead
        // of keeping an earlier value.
        adsConfig = {};
        try {
            ReadFields(Json::Parse(*adsConfigStr), TypeOf<AdsConfig>(), &adsConfig, {.skipsUnknown = true});
        } catch (const DataError& failure) {
            Log::Error("adsConfigStr: {}", failure.what());
            // A failure may come after some fields were written; this drops the half-read result.
            adsConfig = {};
        }
    }
    if (!blockAdsStr.empty()) {
        setBlockAds.clear();
        for (const std::string_view placement : Split(blockAdsStr, ',')) {
            setBlockAds.emplace(Trim(placement));
        }
    }
}

}  // namespace Nollex
