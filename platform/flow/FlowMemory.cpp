#include "platform/flow/FlowMemory.h"

#include <new>

namespace Platform {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycles = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif
#else
constexpr bool kRecycles = true;
#endif

/// Bytes between size classes. A multiple of the plain alignment, so that every block in a class keeps it.
constexpr std::size_t kStep = 32;
/// Larger blocks are rare (a flow with an array among its locals) and go straight to the heap.
constexpr std::size_t kLargest = 2048;

struct FreeBlock {
    FreeBlock* next;
};

/// One list a class; blocks in the list of class `c` are `(c + 1) * kStep` bytes. Constant-initialised and never
/// destroyed, so that a flow ended by another static's destructor at exit still has somewhere to go.
constinit FreeBlock* s_free[kLargest / kStep] = {};

std::size_t ClassOf(std::size_t size) {
    return (size + kStep - 1) / kStep - 1;
}

}  // namespace

void* FlowMemory::Allocate(std::size_t size) {
    if (!kRecycles || size == 0 || size > kLargest) {
        return ::operator new(size);
    }
    const std::size_t sizeClass = ClassOf(size);
    if (FreeBlock* block = s_free[sizeClass]) {
        s_free[sizeClass] = block->next;
        return block;
    }
    return ::operator new((sizeClass + 1) * kStep);
}

void FlowMemory::Free(void* memory, std::size_t size) noexcept {
    if (!memory) {
        return;
    }
    if (!kRecycles || size == 0 || size > kLargest) {
        ::operator delete(memory);
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    s_free[sizeClass] = new (memory) FreeBlock{s_free[sizeClass]};
}

}  // namespace Platform
