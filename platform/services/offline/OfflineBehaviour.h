#pragma once

#include <string>

namespace Platform {

/// How the offline providers behave, so that every outcome of a real service can be tried. It is read from an optional
/// file such as `{"consent": "granted", "ads": "no-fill", "analytics": "unavailable"}`.
struct OfflineBehaviour {
    enum class Consent { Ask, Granted, Denied, Error };
    enum class Ads { Fill, NoFill, ShowFails };
    enum class Analytics { Available, Unavailable };

    /// Seconds that any answer takes.
    static constexpr float kLatency = 0.1f;

    /// A malformed file gives the defaults, and a warning that names it.
    static OfflineBehaviour Load(const std::string& path);

    Consent consent = Consent::Ask;
    Ads ads = Ads::Fill;
    Analytics analytics = Analytics::Available;
};

}  // namespace Platform
