#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"

namespace Platform {

[[noreturn]] void ThrowAbsentRef(bool wasDestroyed);

/// A reference to an object that may be destroyed at any time. It owns nothing.
///
///     Ref<Character> _target;
///     if (_target) { _target->Kill(); }
///
/// It tests false, and equals `nullptr`, once its target is destroyed; using it then throws. Whatever is stored is a
/// `Ref`. A plain pointer or reference is for the length of one call. `T` need only be declared where a `Ref<T>` is
/// declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime{}) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : _target(other.get()), _lifetime(other.lifetime()) {}

    /// Null when absent.
    T* get() const { return _lifetime.isAlive() ? _target : nullptr; }
    Lifetime lifetime() const { return _lifetime; }

    explicit operator bool() const { return _lifetime.isAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!_lifetime.isAlive()) [[unlikely]] {
            ThrowAbsentRef(_lifetime.isSet());
        }
        return _target;
    }

    /// The same object as another class; absent when it is not one.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(get());
    }

    bool operator==(const T* other) const { return get() == other; }

    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return get() == other.get();
    }

private:
    static Lifetime LifetimeOf(const T& target) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object&>(target).lifetime();
        } else {
            return dynamic_cast<const Object&>(target).lifetime();  // An interface that an object implements.
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace Platform
