#pragma once

#include <cstdint>

namespace Bench {

/// How often this program has asked for memory so far, through `new` or through Bullet.
int64_t AllocationCount();

}  // namespace Bench
