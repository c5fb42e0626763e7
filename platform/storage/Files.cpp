#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

/// An open file. The standard streams can neither sync nor say why they failed.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _path(path), _handle(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_handle < 0) {
            Fail("open");
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_handle); }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, 16384> chunk;
        while (const ssize_t count = ::read(_handle, chunk.data(), chunk.size())) {
            if (count > 0) {
                bytes.append(chunk.data(), static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("read");
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(_handle, bytes.data(), bytes.size());
            if (count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (errno != EINTR) {
                Fail("write");
            }
        }
    }

    void Sync() {
        // EINVAL: this file system has no such thing as syncing.
        if (::fsync(_handle) != 0 && errno != EINVAL) {
            Fail("sync");
        }
    }

private:
    [[noreturn]] void Fail(const char* action) const {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), _path.string() + ": cannot " + action);
    }

    fs::path _path;
    int _handle;
};

fs::path MakeFolderOf(const fs::path& path) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    return folder;
}

}  // namespace

std::optional<std::string> Read(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    return Descriptor(path, O_RDONLY).ReadAll();
}

void Write(const fs::path& path, std::string_view bytes) {
    const fs::path folder = MakeFolderOf(path);
    // Named after the process, so that two running copies of the game never write into one file.
    const fs::path temporary = path.string() + "." + std::to_string(::getpid()) + ".tmp";
    try {
        Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        file.Sync();
        if (Read(temporary) != bytes) {
            throw std::system_error(EIO, std::generic_category(), temporary.string() + ": reads back differently");
        }
        fs::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Append(const fs::path& path, std::string_view bytes) {
    MakeFolderOf(path);
    Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

bool Delete(const fs::path& path) {
    return fs::is_regular_file(path) && fs::remove(path);
}

void DeleteAllIn(const fs::path& folder) {
    if (!fs::is_directory(folder)) {
        return;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        Delete(entry.path());
    }
}

}  // namespace Platform::Files
