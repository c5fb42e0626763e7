#pragma once

#include <string>

namespace Testing {

/// The full path of something in the repository, as in `SourcePath("assets")`.
std::string SourcePath(const std::string& relative);

}  // namespace Testing
