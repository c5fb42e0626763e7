#include "platform/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace Platform::Files {
namespace {

namespace fs = std::filesystem;

/// The end of a temporary file's name, after the number of the process that writes it.
constexpr std::string_view kTemporarySuffix = ".tmp";

[[noreturn]] void Fail(const fs::path& path, const char* action, int error = errno) {
    throw std::system_error(error, std::generic_category(), path.string() + ": cannot " + action);
}

const char* KindOf(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
           : S_ISSOCK(mode) ? "a socket"
                            : "not an ordinary file";
}

void RequireAtMost(const fs::path& path, size_t size, size_t largest) {
    if (size > largest) {
        throw std::runtime_error(path.string() + ": holds " + std::to_string(size) + " bytes, more than the " +
                                 std::to_string(largest) + " that such a file may");
    }
}

void RequireOrdinary(const fs::path& path, const struct stat& status, size_t largest) {
    if (!S_ISREG(status.st_mode)) {
        throw std::runtime_error(path.string() + ": is " + KindOf(status.st_mode) + ", not an ordinary file");
    }
    RequireAtMost(path, static_cast<size_t>(status.st_size), largest);
}

/// An open file. The standard streams can neither sync nor say why they failed. Each is opened without waiting, since
/// a named pipe in a file's place would otherwise hold the game until something wrote to it; `named` is the path that
/// errors give.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, const fs::path& named)
        : _path(named), _handle(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644)) {
        if (_handle < 0) {
            Fail(_path, "open");
        }
    }
    Descriptor(const fs::path& path, int flags) : Descriptor(path, flags, path) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_handle); }

    /// Refuses all but an ordinary file of at most `largest` bytes, and then lets reads and writes wait for the disk.
    void RequireOrdinary(size_t largest) {
        struct stat status {};
        if (::fstat(_handle, &status) != 0) {
            Fail(_path, "examine");
        }
        Files::RequireOrdinary(_path, status, largest);
        const int flags = ::fcntl(_handle, F_GETFL);
        if (flags < 0 || ::fcntl(_handle, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            Fail(_path, "set up");
        }
    }

    /// Bytes, as the file is now.
    size_t Size() {
        struct stat status {};
        if (::fstat(_handle, &status) != 0) {
            Fail(_path, "examine");
        }
        return static_cast<size_t>(status.st_size);
    }

    /// From `offset` on.
    void SeekTo(size_t offset) {
        if (::lseek(_handle, static_cast<off_t>(offset), SEEK_SET) < 0) {
            Fail(_path, "seek in");
        }
    }

    /// Stops one byte past `largest`, in case the file grows while it is read.
    std::string ReadAll(size_t largest) {
        std::string bytes;
        std::array<char, 16384> chunk;
        while (const ssize_t count = ::read(_handle, chunk.data(), chunk.size())) {
            if (count > 0) {
                bytes.append(chunk.data(), static_cast<size_t>(count));
                RequireAtMost(_path, bytes.size(), largest);
            } else if (errno != EINTR) {
                Fail(_path, "read");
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
                Fail(_path, "write");
            }
        }
    }

    void Sync() {
        // EINVAL: this file system has no such thing as syncing.
        if (::fsync(_handle) != 0 && errno != EINVAL) {
            Fail(_path, "sync");
        }
    }

private:
    fs::path _path;
    int _handle;
};

fs::path MakeFolderOf(const fs::path& path) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Fail(path, ("make the folder " + folder.string()).c_str(), error.value());
    }
    return folder;
}

/// The number of the process that wrote a temporary file named "….<process>.tmp", or 0 for another name.
pid_t WriterOf(const std::string& name) {
    if (!name.ends_with(kTemporarySuffix)) {
        return 0;
    }
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kTemporarySuffix.size());
    const size_t dot = stem.rfind('.');
    pid_t process = 0;
    const char* const end = stem.data() + stem.size();
    if (dot == stem.npos || dot == 0 || std::from_chars(stem.data() + dot + 1, end, process).ptr != end) {
        return 0;
    }
    return process > 0 ? process : 0;
}

bool IsRunning(pid_t process) {
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// The size of the file, nothing when there is none, and a failure when it is no ordinary file of at most `largest`
/// bytes. Looked at before it is opened as well, since opening a device can set it going.
std::optional<size_t> OrdinarySize(const fs::path& path, size_t largest) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Also what a missing folder on the way gives, or a file in a folder's place.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Fail(path, "examine");
    }
    RequireOrdinary(path, status, largest);
    return static_cast<size_t>(status.st_size);
}

}  // namespace

std::optional<std::string> Read(const fs::path& path, size_t largest) {
    if (!OrdinarySize(path, largest)) {
        return std::nullopt;
    }
    Descriptor file(path, O_RDONLY);
    file.RequireOrdinary(largest);
    return file.ReadAll(largest);
}

std::optional<std::string> ReadEnd(const fs::path& path, size_t count) {
    if (!OrdinarySize(path, kAnySize)) {
        return std::nullopt;
    }
    Descriptor file(path, O_RDONLY);
    file.RequireOrdinary(kAnySize);
    const size_t size = file.Size();
    file.SeekTo(size - std::min(size, count));
    return file.ReadAll(count);
}

std::optional<size_t> SizeOf(const fs::path& path) {
    return OrdinarySize(path, kAnySize);
}

void Write(const fs::path& path, std::string_view bytes) {
    const fs::path folder = MakeFolderOf(path);
    // Named after the process, so that two running copies of the game never write into one file.
    const fs::path temporary = path.string() + "." + std::to_string(::getpid()) + std::string(kTemporarySuffix);
    try {
        Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, path);
        file.WriteAll(bytes);
        file.Sync();
        if (Read(temporary, bytes.size()) != bytes) {
            throw std::system_error(EIO, std::generic_category(), path.string() + ": reads back differently");
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail(path, "replace");
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

std::string KeepDamaged(const fs::path& path, std::string_view bytes) {
    const std::string copy = path.string() + ".damaged";
    Write(copy, bytes);
    return copy;
}

void Append(const fs::path& path, std::string_view bytes) {
    if (!OrdinarySize(path, kAnySize)) {
        MakeFolderOf(path);
    }
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    file.RequireOrdinary(kAnySize);
    file.WriteAll(bytes);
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

int DeleteAbandonedWrites(const fs::path& folder) {
    int deleted = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const pid_t writer = WriterOf(entry->path().filename().string());
        std::error_code ignored;
        if (writer != 0 && (writer == ::getpid() || !IsRunning(writer)) && entry->is_regular_file(ignored) &&
            !entry->is_symlink(ignored)) {
            deleted += fs::remove(entry->path(), ignored);
        }
    }
    return deleted;
}

}  // namespace Platform::Files
