#pragma once

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"

namespace Platform {

/// Something to call that knows its owner, and does nothing once the owner is gone.
///
///     Callback<int> method{this, &Bar::OnValue};        // The method may leave all the arguments out.
///     Callback<int> lambda{this, [this](int) { ... }};
///     Callback<int> function{&OnValue};                 // A free or static function needs no owner.
///
/// Two callbacks are equal when they name the same method of the same object, or the same function. A lambda equals
/// nothing, so it cannot be removed from an event; it goes with its owner.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(owner), _lifetime(owner->lifetime()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(function);
            Store([owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            });
        } else if constexpr (std::is_invocable_v<Function, Args...>) {
            Store(std::move(function));
        } else {
            Store([function = std::move(function)](Args...) { function(); });
        }
    }

    template <class... Taken>
    Callback(void (*function)(Taken...)) {
        Identify(function);
        if constexpr (sizeof...(Taken) == sizeof...(Args)) {
            Store(function);
        } else {
            Store([function](Args...) { function(); });
        }
    }

    Callback(const Callback& other) { CopyFrom(other); }
    Callback(Callback&& other) noexcept { MoveFrom(other); }

    Callback& operator=(const Callback& other) {
        if (this != &other) {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }

    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }

    ~Callback() { Reset(); }

    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return _operations && !_lifetime.hasEnded(); }

    void operator()(Args... args) const {
        if (*this) {
            _operations->call(_stored, args...);
        }
    }

    /// Null for a function, and once the owner is gone.
    const Object* owner() const { return _lifetime.isAlive() ? _owner : nullptr; }

    bool operator==(const Callback& other) const {
        return _isComparable && other._isComparable && _lifetime == other._lifetime &&
               std::memcmp(_identity, other._identity, sizeof _identity) == 0;
    }

private:
    /// A method's owner and pointer, or a lambda with a few captures, fit here, so that making, copying and calling a
    /// callback asks for no memory. A bigger function is kept on the heap.
    static constexpr size_t kRoom = 4 * sizeof(void*);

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

    void CopyFrom(const Callback& other) {
        if (other._operations) {
            other._operations->copy(other._stored, _stored);
        }
        _operations = other._operations;
        CopyIdentity(other);
    }

    void MoveFrom(Callback& other) {
        if (other._operations) {
            other._operations->move(other._stored, _stored);
        }
        _operations = std::exchange(other._operations, nullptr);
        CopyIdentity(other);
    }

    void CopyIdentity(const Callback& other) {
        _owner = other._owner;
        _lifetime = other._lifetime;
        std::memcpy(_identity, other._identity, sizeof _identity);
        _isComparable = other._isComparable;
    }

    void Reset() {
        if (_operations) {
            std::exchange(_operations, nullptr)->destroy(_stored);
        }
    }

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _identity);
        std::memcpy(_identity, &pointer, sizeof pointer);
        _isComparable = true;
    }

    alignas(void*) mutable unsigned char _stored[kRoom];
    const Operations* _operations = nullptr;  ///< Null when empty.
    const Object* _owner = nullptr;
    Lifetime _lifetime;
    char _identity[2 * sizeof(void*)] = {};  ///< The bytes of the method's or function's pointer.
    bool _isComparable = false;
};

}  // namespace Platform
