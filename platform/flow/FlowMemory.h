#pragma once

// The memory of flows: their coroutine frames and their shared states. A block that a flow no longer needs goes on the
// free list of its size class and is handed to the next flow of that class, so that a flow started in play does not
// ask the heap once as many flows of its size have been alive at once.
//
//     static void* operator new(std::size_t size) { return FlowMemory::Allocate(size); }
//     std::allocate_shared<State>(FlowMemory::Allocator<State>{});
//
// The lists belong to the whole process, not to a run of the game: they only grow, to the most blocks of each class
// ever alive at once, and are never given back. Main thread only, like flows. Under AddressSanitizer every block goes
// to the heap and back, so that a use after a flow has ended is still caught.

#include <cstddef>

namespace Platform {

class FlowMemory {
public:
    /// Memory for `size` bytes, aligned for any type that plain `new` may make.
    static void* Allocate(std::size_t size);
    /// Takes back a block from `Allocate`; `size` must be the size it was asked for.
    static void Free(void* memory, std::size_t size) noexcept;

    template <class T>
    struct Allocator {
        using value_type = T;

        Allocator() = default;
        template <class Other>
        Allocator(const Allocator<Other>&) {}

        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "FlowMemory keeps only plain alignment");

        T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
        void deallocate(T* memory, std::size_t count) noexcept { Free(memory, count * sizeof(T)); }

        template <class Other>
        bool operator==(const Allocator<Other>&) const {
            return true;
        }
    };
};

}  // namespace Platform
