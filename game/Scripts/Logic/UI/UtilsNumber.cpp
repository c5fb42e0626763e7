#include "game/Scripts/Logic/UI/UtilsNumber.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace Game {

namespace {

constexpr float minValueFormat = 10000.f;
constexpr const char* strFormat = "{0}{1}";  ///< The number, then its unit.
constexpr std::array units{"", "K", "M", "B", "T"};
constexpr char charA = 'a';
constexpr size_t kLetters = 26;

std::string UnitOf(size_t thousands) {
    if (thousands < units.size()) {
        return units[thousands];
    }
    const size_t beyond = thousands - units.size();
    return {static_cast<char>(charA + beyond / kLetters), static_cast<char>(charA + beyond % kLetters)};
}

}  // namespace

std::string UtilsNumber::Format(float value) {
    if (value < minValueFormat || !std::isfinite(value)) {
        return fmt::format("{:.0f}", std::nearbyint(value) + 0.f);  // Adding zero takes the sign off -0.
    }
    size_t thousands = 0;
    double divisor = 1.;
    for (; value >= divisor * 1000.; divisor *= 1000.) {
        ++thousands;
    }
    // Hundredths are counted before dividing, so that 10030 shows as 10.03K and not, by rounding, as 10.02K.
    return fmt::format(strFormat, std::floor(value * 100. / divisor) / 100., UnitOf(thousands));
}

}  // namespace Game
