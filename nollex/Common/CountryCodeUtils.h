#pragma once

#include <string>
#include <string_view>

namespace Nollex {

/// A guess at the player's country from the language of the device.
class CountryCodeUtils {
public:
    /// Two capitals for an ISO 639 language code, which may be followed by a script or region ("zh-Hant", "pt_BR").
    /// "US" for a language that is not in the table.
    static std::string ToCountryCode(std::string_view language);

    /// For this device, in lower case.
    static std::string GetMyCountryCode();
};

}  // namespace Nollex
