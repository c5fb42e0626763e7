#pragma once

#include <string>

namespace Platform {

/// A new, empty folder that is deleted, with all that is in it, when this object goes. For tools and tests.
class TemporaryFolder {
public:
    /// Throws a std::system_error when it cannot be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

}  // namespace Platform
