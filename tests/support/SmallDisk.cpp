/*
 * Mounts a tmpfs of a given size in a forked child that has its own user and mount namespaces, and
 * reaches it through the child's root under /proc. Parent and child talk over two pipes in
 * lockstep: one byte asks, one int answers with 0 or an error number. The child must stay alive as
 * long as the disk is used, since the mount belongs to its namespace.
 */
#include "tests/support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Testing {
namespace {

constexpr char kMount = 'm';
constexpr char kMakeReadOnly = 'r';

/// In the child, which may only make system calls: another thread may have held a lock of the library at the fork.
bool WriteWhole(const char* path, const char* text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = file >= 0 && ::write(file, text, ::strlen(text)) == static_cast<ssize_t>(::strlen(text));
    if (file >= 0) {
        ::close(file);
    }
    return written;
}

}  // namespace

SmallDisk::SmallDisk(size_t bytes) : _size(bytes) {
    const std::string mountPoint = _folder.path() + "/disk";
    ::mkdir(mountPoint.c_str(), 0777);
    // Made before the fork: the child can ask for no memory.
    const std::string users = "0 " + std::to_string(::geteuid()) + " 1";
    const std::string groups = "0 " + std::to_string(::getegid()) + " 1";
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";

    int requests[2];
    int answers[2];
    // Close-on-exec keeps these ends out of programs that the tests start, where a spare copy of
    // the request end would keep the child from seeing it close.
    if (::pipe2(requests, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) {
        _failure = std::string("cannot make a pipe: ") + std::strerror(errno);
        return;
    }
    _child = ::fork();
    if (_child == 0) {
        ::close(requests[1]);
        ::close(answers[0]);
        char request;
        // Ends when the parent closes the request pipe, because read then returns 0. That works
        // because the child has closed its own copy of the writing end.
        while (::read(requests[0], &request, 1) == 1) {
            int error = 0;
            if (request == kMount) {
                // The order matters. The new user namespace gives the right to mount, and an
                // unprivileged process must deny setgroups before it may write its group map. The
                // chain stops at the first step that fails.
                const bool mounted = ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
                                     WriteWhole("/proc/self/setgroups", "deny") &&
                                     WriteWhole("/proc/self/uid_map", users.c_str()) &&
                                     WriteWhole("/proc/self/gid_map", groups.c_str()) &&
                                     ::mount("none", mountPoint.c_str(), "tmpfs", 0, options.c_str()) == 0;
                error = mounted ? 0 : errno;
            } else if (request == kMakeReadOnly) {
                error = ::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0 ? 0 : errno;
            }
            if (::write(answers[1], &error, sizeof error) != sizeof error) {
                break;
            }
        }
        ::_exit(0);
    }
    ::close(requests[0]);
    ::close(answers[1]);
    _requests = requests[1];
    _answers = answers[0];
    if (_child < 0) {
        _failure = std::string("cannot fork: ") + std::strerror(errno);
    } else if (const int error = Ask(kMount)) {
        _failure = std::string("cannot mount a file system of its own: ") + std::strerror(error);
    } else {
        // Set after a successful mount and at no other point, so an empty path means that there is
        // no disk.
        _path = "/proc/" + std::to_string(_child) + "/root" + mountPoint;
    }
}

// The request pipe has to close before the wait, or the child would go on reading and the wait
// would not end. Once the child has gone, its namespace and the mount go with it.
SmallDisk::~SmallDisk() {
    ::close(_requests);
    ::close(_answers);
    if (_child > 0) {
        ::waitpid(_child, nullptr, 0);
    }
}

bool SmallDisk::MakeReadOnly() {
    if (const int error = Ask(kMakeReadOnly)) {
        _failure = std::string("cannot make it read-only: ") + std::strerror(error);
        return false;
    }
    return true;
}

int SmallDisk::Ask(char request) {
    int error = EPIPE;
    // An answer that does not arrive whole is reported as EPIPE, so a child that died reads as a
    // failure and not as success.
    if (::write(_requests, &request, 1) != 1 || ::read(_answers, &error, sizeof error) != sizeof error) {
        return EPIPE;
    }
    return error;
}

}  // namespace Testing
