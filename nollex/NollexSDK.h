#pragma once

#include <cstdint>

namespace Nollex {

class NollexSDK {
public:
    /// Starts analytics, remote settings and ads, once a run. It returns at once; they finish in the background.
    static void Init();

    /// Unix seconds of the first launch on this device; 0 before `Init`.
    static int64_t& timeFirstOpen();
};

}  // namespace Nollex
