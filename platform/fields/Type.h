#pragma once

#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/fields/EnumNames.h"

namespace Platform {

struct Data;
class Type;

/// How to handle a field's value without knowing its C++ type. Only the operations of its kind are set.
///
/// A `self` is the address of a described object: its `Object*` when it is one, else its own address.
struct ValueType {
    enum class Kind {
        Bool,
        Int,
        Int64,
        Float,
        Double,
        String,
        Enum,
        Vector2,
        Vector3,
        Vector4,
        Vector2Int,
        Rotation,
        Color,
        Custom,     ///< Has `FromData` and `ToData` of its own.
        List,       ///< `std::vector`.
        Map,        ///< `std::map` with text keys.
        Record,     ///< A described class, held by value.
        Owned,      ///< `std::unique_ptr` to a described class, or to any registered class derived from it.
        Reference,  ///< `Ref`.
        Wired,      ///< `WiredEvent`.
    };

    Kind kind;
    const std::type_info* info = nullptr;  ///< Reference: of the target.
    bool refersToAsset = false;

    /// The kinds up to Custom.
    void (*copy)(void* to, const void* from) = nullptr;
    std::span<const EnumName> (*enumNames)() = nullptr;
    void (*fromData)(void* value, const Data& data) = nullptr;
    void (*toData)(const void* value, Data& data) = nullptr;

    /// List and Map. `reset` empties, and gives a list that many default elements.
    const ValueType* element = nullptr;
    void (*reset)(void* value, size_t count) = nullptr;
    size_t (*size)(const void* value) = nullptr;
    void* (*at)(const void* value, size_t index) = nullptr;
    const std::string& (*keyAt)(const void* value, size_t index) = nullptr;
    void* (*insert)(void* value, const std::string& key) = nullptr;

    /// Record and Owned: the declared class.
    const Type& (*type)() = nullptr;

    /// Record, Owned and Reference: the `self` held, or null. Wired: its `WiredCalls`.
    void* (*get)(const void* value) = nullptr;

    /// Owned (which takes ownership) and Reference: stores a `self` or null. False when it is of the wrong class.
    bool (*set)(void* value, void* self) = nullptr;
};

/// The bytes of a pointer to a member, for the function that knows its type.
class MemberPointer {
public:
    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _bytes);
        std::memcpy(_bytes, &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, _bytes, sizeof pointer);
        return pointer;
    }

private:
    char _bytes[2 * sizeof(void*)] = {};
};

struct Field {
    std::string_view name;
    const ValueType* valueType;
    bool isStored;  ///< False for run-time state, which is only shown.
    MemberPointer member;
    void* (*locate)(void* self, const MemberPointer& member);

    void* In(const void* self) const { return locate(const_cast<void*>(self), member); }
};

/// The one argument of a call by name: a truth value, a number or a text.
struct Argument {
    double number = 0.;
    std::string text;
};

struct Method {
    enum class Takes { Nothing, Bool, Number, Text };

    std::string_view name;
    Takes takes;
    MemberPointer member;
    void (*invoke)(void* self, const MemberPointer& member, const Argument& argument);

    void Call(Object& target, const Argument& argument = {}) const { invoke(&target, member, argument); }
};

/// A class as data files, cloning, saves and inspection see it. Made by `TypeOf`, and never destroyed.
class Type {
public:
    struct Members {
        std::vector<Field> fields;
        std::vector<Method> methods;
    };

    Type(const std::type_info& info, bool isObject, void* (*create)(), void (*describe)(Members&));

    /// Null when the class is not registered.
    static const Type* Find(const std::type_info& info);

    /// By qualified name, or by short name where only one class has it; else null.
    static const Type* Find(std::string_view name);

    /// The class that the object really is. Throws when it is not registered.
    static const Type& Of(const Object& object);

    const std::type_info& info() const { return _info; }
    std::string name() const;
    std::string qualifiedName() const;
    bool isObject() const { return _isObject; }

    /// The `self` of a new default instance, which the caller owns; null for a class that cannot be made.
    void* Create() const { return _create ? _create() : nullptr; }

    /// The class that a `self` of this declared class really is.
    const Type& Actual(const void* self) const { return _isObject ? Of(*static_cast<const Object*>(self)) : *this; }

    /// Those of base classes first.
    std::span<const Field> fields() const { return members().fields; }
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

private:
    const Members& members() const;

    const std::type_info& _info;
    bool _isObject;
    void* (*_create)();
    mutable void (*_describe)(Members&);  ///< Null once it has run.
    mutable Members _members;
};

}  // namespace Platform
