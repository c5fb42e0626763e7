/*
 * Converts colours from and to hex text, and from hue, saturation and value.
 */
#include "platform/math/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "platform/math/Scalar.h"

namespace Platform {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        // Adds full opacity, so both forms share the shifts below: 102030 becomes 102030FF.
        bits = bits << 8 | 0xFF;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [=](float offset) {
        // For hue 0 the sectors are 5, 3 and 1, which clamp to 0, 1 and 1: red stays full while
        // green and blue lose the saturation.
        const float sector = Repeat(offset + hue * 6.f, 6.f);
        return value * (1.f - saturation * Clamp01(std::fmin(sector, 4.f - sector)));
    };
    return {channel(5.f), channel(3.f), channel(1.f), 1.f};
}

std::string Color::ToHexRgb() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace Platform
