/*
 * Counts each thread's memory requests by routing global new and Bullet's allocator through one
 * function that adds to a thread-local counter.
 */
#include "tools/bench/Allocations.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t t_count = 0;

void* Allocate(size_t size) {
    ++t_count;
    return std::malloc(size);
}

// Installed during static initialisation, before main runs any benchmark.
const bool kCountsBullet = (btAlignedAllocSetCustom(Allocate, std::free), true);

}  // namespace

int64_t Bench::AllocationCount() {
    return t_count;
}

void* operator new(size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
