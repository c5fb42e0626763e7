/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with the
 * object.
 */
#include "platform/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace Platform {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "sevenfold-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) {
        // Saved first, as building the message may change `errno`.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), _path + ": cannot make");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Platform
