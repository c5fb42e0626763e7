/*
 * Parses a size strictly: two whole numbers from 1 to 8192 around one "x", with nothing left over.
 */
#include "platform/device/Screen.h"

#include <charconv>

namespace Platform {
namespace {

constexpr int kLongestSide = 8192;

/// 0 for anything but a possible length.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // A number too large for an int leaves `side` at 0, and so is refused as well.
    return std::from_chars(text.data(), end, side).ptr == end && side > 0 && side <= kLongestSide ? side : 0;
}

}  // namespace

std::optional<Vector2Int> Screen::ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    const Vector2Int size{ParseSide(text.substr(0, cross)), cross == text.npos ? 0 : ParseSide(text.substr(cross + 1))};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace Platform
