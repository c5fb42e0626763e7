#pragma once

#include <string>

#include "platform/core/RunState.h"

namespace Platform {

/// Where this run's files are. The engine sets both when it starts.
struct Paths {
    std::string assets;          ///< The game's own files, to be read only.
    std::string persistentData;  ///< The player's: saves, preferences, analytics.

    static Paths& current() { return RunState<Paths>::Get(); }
};

}  // namespace Platform
