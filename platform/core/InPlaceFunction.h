#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

template <class Signature, size_t kRoom = 4 * sizeof(void*)>
class InPlaceFunction;

/// Something to call, like `std::function`, that keeps a function of up to `kRoom` bytes in itself, so that making,
/// copying and calling it asks for no memory. A bigger function is kept on the heap. Unlike a `Callback` it has no
/// owner, so it may be made, moved and called on any thread.
///
///     InPlaceFunction<void(int)> report = [target, method](int value) { ... };
///     InPlaceFunction<void(), 10 * sizeof(void*)> job = [report] { report(1); };  // Room for the one inside.
///
/// Calling an empty one throws `std::bad_function_call`, as it does for `std::function`.
template <class... Args, size_t kRoom>
class InPlaceFunction<void(Args...), kRoom> {
public:
    InPlaceFunction() = default;
    InPlaceFunction(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, InPlaceFunction> && std::is_invocable_v<Function&, Args...>)
        InPlaceFunction(Function function) {
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) {
                return;
            }
        }
        Store(std::move(function));
    }

    InPlaceFunction(const InPlaceFunction& other) { CopyFrom(other); }
    InPlaceFunction(InPlaceFunction&& other) noexcept { MoveFrom(other); }

    InPlaceFunction& operator=(const InPlaceFunction& other) {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }

    InPlaceFunction& operator=(InPlaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }

    ~InPlaceFunction() { Reset(); }

    explicit operator bool() const { return _operations != nullptr; }

    void operator()(Args... args) const {
        if (!_operations) [[unlikely]] {
            throw std::bad_function_call();
        }
        _operations->call(_stored, std::forward<Args>(args)...);
    }

private:
    /// What can be done to the function stored in `_stored`, for one type of function.
    struct Operations {
        void (*call)(void* stored, Args... args);
        void (*copy)(const void* from, void* to);
        void (*move)(void* from, void* to);  ///< Leaves `from` destroyed.
        void (*destroy)(void* stored);
    };

    template <class Function>
    static constexpr bool kFits = sizeof(Function) <= kRoom &&
                                  alignof(Function) <= alignof(void*) && std::is_nothrow_move_constructible_v<Function>;

    template <class Function>
    static constexpr Operations kInPlace{
        .call = [](void* stored, Args... args) { (*static_cast<Function*>(stored))(std::forward<Args>(args)...); },
        .copy = [](const void* from, void* to) { new (to) Function(*static_cast<const Function*>(from)); },
        .move =
            [](void* from, void* to) {
                new (to) Function(std::move(*static_cast<Function*>(from)));
                static_cast<Function*>(from)->~Function();
            },
        .destroy = [](void* stored) { static_cast<Function*>(stored)->~Function(); },
    };

    template <class Function>
    static constexpr Operations kOnHeap{
        .call = [](void* stored, Args... args) { (**static_cast<Function**>(stored))(std::forward<Args>(args)...); },
        .copy =
            [](const void* from, void* to) {
                const Function& kept = **static_cast<Function* const*>(from);
                new (to) Function*(new Function(kept));
            },
        .move = [](void* from, void* to) { new (to) Function*(*static_cast<Function**>(from)); },
        .destroy = [](void* stored) { delete *static_cast<Function**>(stored); },
    };

    template <class Function>
    void Store(Function function) {
        if constexpr (kFits<Function>) {
            new (_stored) Function(std::move(function));
            _operations = &kInPlace<Function>;
        } else {
            new (_stored) Function*(new Function(std::move(function)));
            _operations = &kOnHeap<Function>;
        }
    }

    void CopyFrom(const InPlaceFunction& other) {
        if (other._operations) {
            other._operations->copy(other._stored, _stored);
        }
        _operations = other._operations;
    }

    void MoveFrom(InPlaceFunction& other) {
        if (other._operations) {
            other._operations->move(other._stored, _stored);
        }
        _operations = std::exchange(other._operations, nullptr);
    }

    void Reset() {
        if (_operations) {
            std::exchange(_operations, nullptr)->destroy(_stored);
        }
    }

    alignas(void*) mutable unsigned char _stored[kRoom];
    const Operations* _operations = nullptr;  ///< Null when empty.
};

}  // namespace Platform
