#pragma once

#include "platform/assets/Asset.h"

namespace Platform {
template <class T>
class Fields;
}

namespace Nollex {

/// `Settings/Nollex.yaml`: what differs from one build to another.
class NollexSettings final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<NollexSettings>& fields);
    static NollexSettings& current();

    // The ad units. A format whose unit is empty is never loaded.
    std::string BANNER;
    std::string INTERSTITIAL;
    std::string REWARDED;
    std::string APPOPEN;

    std::string key;  ///< The passphrase of `AntiCheatPref`.
};

}  // namespace Nollex
