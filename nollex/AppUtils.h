#pragma once

#include "platform/core/Clock.h"

namespace Nollex {

/// The wall clock, in whole units since 1970.
class AppUtils {
public:
    static int64_t CurrentTimeMiliseconds() { return Platform::Clock::unixMilliseconds(); }
    static int64_t CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }
};

}  // namespace Nollex
