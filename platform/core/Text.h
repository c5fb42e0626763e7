#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Of the letters A to Z alone, whatever the system's language.
std::string ToLower(std::string_view text);

/// Without white space at either end.
std::string_view Trim(std::string_view text);

/// Every piece between separators, empty ones too.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Formats into `room`, cut short to fit, for a text that changes while nothing else does and must cost no memory.
/// The view lasts as long as `room`.
template <class... Args>
std::string_view FormatInto(std::span<char> room, fmt::format_string<Args...> format, Args&&... args) {
    const auto written = fmt::format_to_n(room.data(), room.size(), format, std::forward<Args>(args)...);
    return {room.data(), std::min(room.size(), static_cast<size_t>(written.size))};
}

}  // namespace Platform
