#pragma once

#include <cstdint>

namespace Testing {

/// While it lives, a file's permissions bind this thread even when it runs as root, as they bind a player: root's power
/// to read and write past them is put away, and given back at the end. Elsewhere it does nothing.
///
///     const PermissionsHold hold;
///     chmod(path.c_str(), 0);  // Now unreadable here, as for anyone.
class PermissionsHold {
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

    /// False where the powers could not be put away, so that permissions may still be passed over.
    bool holds() const { return _holds; }

private:
    uint32_t _effective[2] = {};  ///< As they were, to give back.
    bool _isChanged = false;
    bool _holds = false;
};

}  // namespace Testing
