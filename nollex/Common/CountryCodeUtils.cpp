/*
 * Finds a country for a language by a linear search of a fixed table, after cutting the language
 * tag down to its first part. The region in a tag is not used, so "en-GB" gives "US" and "pt_BR"
 * gives "PT".
 */
#include "nollex/Common/CountryCodeUtils.h"

#include "platform/core/Text.h"
#include "platform/device/Application.h"

namespace Nollex {
namespace {

/// Some systems still give Hebrew and Indonesian by their withdrawn codes, "iw" and "in", so both forms are here.
constexpr std::pair<std::string_view, const char*> COUTRY_CODES[] = {
    {"af", "ZA"}, {"ar", "SA"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "ES"}, {"cs", "CZ"}, {"da", "DK"}, {"de", "DE"},
    {"el", "GR"}, {"en", "US"}, {"es", "ES"}, {"et", "EE"}, {"eu", "ES"}, {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"},
    {"he", "IL"}, {"hr", "HR"}, {"hu", "HU"}, {"id", "ID"}, {"in", "ID"}, {"is", "IS"}, {"it", "IT"}, {"iw", "IL"},
    {"ja", "JP"}, {"ko", "KR"}, {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"}, {"nl", "BE"}, {"nn", "NO"}, {"no", "NO"},
    {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"}, {"sh", "RS"}, {"sk", "SK"}, {"sl", "SI"}, {"sr", "RS"},
    {"sv", "SE"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "UA"}, {"vi", "VN"}, {"zh", "CN"},
};

}  // namespace

std::string CountryCodeUtils::ToCountryCode(std::string_view language) {
    // Without a separator the search gives `npos`, and the whole text is kept.
    language = language.substr(0, language.find_first_of("-_"));
    for (const auto& [known, country] : COUTRY_CODES) {
        // The comparison is exact, so a code in capitals such as "FR" is not found and ends as
        // "US".
        if (known == language) {
            return country;
        }
    }
    return "US";
}

std::string CountryCodeUtils::GetMyCountryCode() {
    return Platform::ToLower(ToCountryCode(Platform::Application::current().language));
}

}  // namespace Nollex
