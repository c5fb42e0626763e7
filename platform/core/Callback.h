#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/core/InPlaceFunction.h"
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
            _function = [owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            };
        } else if constexpr (std::is_invocable_v<Function, Args...>) {
            _function = std::move(function);
        } else {
            _function = [function = std::move(function)](Args...) { function(); };
        }
    }

    template <class... Taken>
    Callback(void (*function)(Taken...)) {
        Identify(function);
        if constexpr (sizeof...(Taken) == sizeof...(Args)) {
            _function = function;
        } else {
            _function = [function](Args...) { function(); };
        }
    }

    /// False when empty, or when the owner is gone.
    explicit operator bool() const { return _function && !_lifetime.hasEnded(); }

    void operator()(Args... args) const {
        if (*this) {
            _function(args...);
        }
    }

    /// Null for a function, and once the owner is gone.
    const Object* owner() const { return _lifetime.isAlive() ? _owner : nullptr; }

    bool operator==(const Callback& other) const {
        return _isComparable && other._isComparable && _lifetime == other._lifetime &&
               std::memcmp(_identity, other._identity, sizeof _identity) == 0;
    }

private:
    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _identity);
        std::memcpy(_identity, &pointer, sizeof pointer);
        _isComparable = true;
    }

    /// A method's owner and pointer, or a lambda with a few captures, fit in it, so that making, copying and calling a
    /// callback asks for no memory.
    InPlaceFunction<void(Args...)> _function;
    const Object* _owner = nullptr;
    Lifetime _lifetime;
    char _identity[2 * sizeof(void*)] = {};  ///< The bytes of the method's or function's pointer.
    bool _isComparable = false;
};

}  // namespace Platform
