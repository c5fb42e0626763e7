#pragma once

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

}  // namespace Platform
