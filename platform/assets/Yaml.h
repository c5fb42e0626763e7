#pragma once

#include <string>

#include "platform/fields/Data.h"

namespace Platform {

/// Parses YAML into values that name `fileName` in their errors. Throws a `DataError`.
Data ParseYaml(const std::string& text, const std::string& fileName);

/// The same for a file outside `assets/`, such as a tool reads. A missing file is a `DataError` too.
Data ReadYamlFile(const std::string& path);

}  // namespace Platform
