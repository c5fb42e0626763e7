#pragma once

#include <cstdint>

#include "platform/math/Vector.h"

namespace Wendle {

/// Points that spread evenly over the unit cube, one after another: Halton's sequence in bases 2, 3 and 5.
class WUtilsHaltonSequence {
public:
    static Platform::Vector3 currentPosition();

    /// Counts on for all three axes, but moves only those asked for. Returns how many points there have been.
    static int64_t Increment(bool useX, bool useY, bool useZ);
    static void Reset();
};

}  // namespace Wendle
