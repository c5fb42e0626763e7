/*
 * Drops the capabilities that let root ignore file permissions, and restores them on destruction.
 * The constructor saves the effective set before it clears any bit, and the destructor writes it
 * back if the change was made. Both calls act on the calling thread, so the object must end on the
 * thread that made it.
 */
#include "tests/support/PermissionsHold.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Testing {
namespace {

/// The powers that pass over a file's permissions.
constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// Version 3 of the interface spreads the 64 capability bits over two structures, hence the array
// of two. A pid of 0 means the calling thread.
bool Get(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool Set(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionsHold::PermissionsHold() {
    if (geteuid() != 0) {
        _holds = true;
        return;
    }
    __user_cap_data_struct data[2] = {};
    if (!Get(data)) {
        return;
    }
    _effective[0] = data[0].effective;
    _effective[1] = data[1].effective;
    for (const int power : kOverrides) {
        // Just the effective bit goes: CAP_FOWNER is 3, so word 0 loses bit 3. The permitted set
        // stays, which is what allows the bit to be raised again.
        data[power / 32].effective &= ~(1u << (power % 32));
    }
    _isChanged = Set(data);
    _holds = _isChanged;
}

PermissionsHold::~PermissionsHold() {
    __user_cap_data_struct data[2] = {};
    if (_isChanged && Get(data)) {
        data[0].effective = _effective[0];
        data[1].effective = _effective[1];
        Set(data);
    }
}

}  // namespace Testing
