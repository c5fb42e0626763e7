#pragma once

#include <string>

#include "platform/storage/TemporaryFolder.h"

namespace Testing {

/// A small file system of its own, for tests of a full or read-only disk without being root. It is mounted in the
/// mount namespace of a child process, and this process reaches it through that child's view of the tree.
///
///     const SmallDisk disk(256 * 1024);
///     if (!disk.isMounted()) GTEST_SKIP() << disk.failure();
///     Files::Write(disk.path() + "/save", bytes);
///
/// It goes, with all that is in it, when this object goes.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool isMounted() const { return !_path.empty(); }
    size_t size() const { return _size; }

    /// Why it could not be mounted.
    const std::string& failure() const { return _failure; }

    /// Its top folder, which anyone may write in.
    const std::string& path() const { return _path; }

    /// From now on every write fails as on a disk mounted read-only. False, with `failure`, when that failed.
    bool MakeReadOnly();

private:
    /// Sends one request to the child, and returns the error number that it answers with.
    int Ask(char request);

    Platform::TemporaryFolder _folder;
    size_t _size;
    int _requests = -1;  ///< Closing it ends the child.
    int _answers = -1;
    int _child = -1;
    std::string _path;
    std::string _failure;
};

}  // namespace Testing
