#include "tools/bench/Allocations.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int64_t> s_count;

void* Allocate(size_t size) {
    s_count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}

const bool kCountsBullet = (btAlignedAllocSetCustom(Allocate, std::free), true);

}  // namespace

int64_t Bench::AllocationCount() {
    return s_count.load(std::memory_order_relaxed);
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
