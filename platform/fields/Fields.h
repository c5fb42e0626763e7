/*
 * Turns a class's `Describe` into a run-time table that reaches fields and methods through untyped
 * addresses. `ValueTypeOf` maps a C++ field type at compile time to a constant `ValueType`, whose
 * function pointers cast `void*` back to the real type. `Fields` appends entries that pair a name
 * with the bytes of a member pointer and, for a field, with such a constant. `TypeOf` makes one
 * `Type` per class, which registers itself at once but runs `Describe` only when its members are
 * first asked for. A `self` passed between these parts must have the form that `SelfOf` gives,
 * since `FromSelf` undoes exactly that cast.
 */
#pragma once

// Field tables. A class lists its fields once, and that serves data files, cloning, saves, JSON, calls by name and
// inspection. Its header declares `static void Describe(Platform::Fields<PlatformFade>& fields);`, and its source file,
// the only one that needs this header, holds:
//
//     const Registration<PlatformFade> kRegistration;
//
//     void PlatformFade::Describe(Fields<PlatformFade>& fields) {
//         fields.Base<Prop>();                                       // Only when the base has a table.
//         fields.Add("_fadeDuration", &PlatformFade::_fadeDuration);
//         fields.Show("_isFading", &PlatformFade::_isFading);        // Run-time state.
//         fields.Method("Appear", &PlatformFade::Appear);
//     }
//
// A class without a `Describe` of its own has its base's table. `ValueType::Kind` lists what a field can hold.

#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/fields/Data.h"
#include "platform/fields/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Rotation.h"

namespace Platform {

// A forward declaration is enough, because `std::is_base_of_v<Asset, T>` needs only `T` to be
// complete.
class Asset;

template <class... Args>
class WiredEvent;

template <class T>
const Type& TypeOf();

/// The address by which a `Type` knows an object.
template <class T>
void* SelfOf(const T* object) {
    // A `void*` forgets its class, and a base may lie at another address than the whole object.
    // Going through `Object*` gives code that knows only `Object` the same address.
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(object));
    } else {
        return const_cast<T*>(object);
    }
}

// The inverse of `SelfOf`. The downcast is unchecked, so `self` must really be a `T` or derive
// from it.
template <class T>
T* FromSelf(void* self) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(static_cast<Object*>(self));
    } else {
        return static_cast<T*>(self);
    }
}

template <class V>
struct ValueTypeOf {
    using Kind = ValueType::Kind;

    // Whatever matches nothing here comes out as `Record`, which `Make` then sorts into Custom,
    // Record or a compile error.
    static constexpr Kind PlainKind() {
        using std::is_same_v;
        return is_same_v<V, bool>          ? Kind::Bool
               : is_same_v<V, int>         ? Kind::Int
               : is_same_v<V, int64_t>     ? Kind::Int64
               : is_same_v<V, float>       ? Kind::Float
               : is_same_v<V, double>      ? Kind::Double
               : is_same_v<V, std::string> ? Kind::String
               : is_same_v<V, Vector2>     ? Kind::Vector2
               : is_same_v<V, Vector3>     ? Kind::Vector3
               : is_same_v<V, Vector4>     ? Kind::Vector4
               : is_same_v<V, Vector2Int>  ? Kind::Vector2Int
               : is_same_v<V, Quaternion>  ? Kind::Rotation
               : is_same_v<V, Color>       ? Kind::Color
               : std::is_enum_v<V>         ? Kind::Enum
                                           : Kind::Record;
    }

    static void Copy(void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); }

    static constexpr ValueType Make() {
        if constexpr (PlainKind() == Kind::Enum) {
            // `ReadValue` copies the bytes of an `int` into the field, so an enumeration with a
            // smaller underlying type would be overrun.
            static_assert(sizeof(V) == sizeof(int));
            return {.kind = Kind::Enum, .copy = Copy, .enumNames = EnumNames<V>};
        } else if constexpr (PlainKind() != Kind::Record) {
            return {.kind = PlainKind(), .copy = Copy};
        } else if constexpr (requires { &V::FromData; }) {
            // Tested before `Describe`, so a class that has both is read and written by its own
            // conversion.
            return {.kind = Kind::Custom,
                    .copy = Copy,
                    .fromData = [](void* value, const Data& data) { *static_cast<V*>(value) = V::FromData(data); },
                    .toData = [](const void* value, Data& data) { data = static_cast<const V*>(value)->ToData(); }};
        } else {
            static_assert(
                requires { &V::Describe; }, "a field cannot hold this type");
            // `TypeOf<V>` is stored as a function and not called, which keeps this a constant and
            // puts off making the nested `Type` until it is needed.
            return {.kind = Kind::Record, .type = TypeOf<V>, .get = [](const void* value) {
                        return SelfOf(static_cast<const V*>(value));
                    }};
        }
    }
};

// One object per type that lasts for the whole program, so fields and `element` can hold its
// address.
template <class V>
inline constexpr ValueType kValueType = ValueTypeOf<V>::Make();

template <class V>
struct ValueTypeOf<std::vector<V>> {
    using List = std::vector<V>;

    // `reset` puts a new vector in place, so addresses obtained from `at` before it are no longer
    // valid. `at` checks no range. A `std::vector<bool>` does not compile here, as its elements
    // have no address.
    static constexpr ValueType Make() {
        return {.kind = ValueType::Kind::List,
                .element = &kValueType<V>,
                .reset = [](void* list, size_t count) { *static_cast<List*>(list) = List(count); },
                .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
                .at = [](const void* list, size_t index) -> void* {
                    return const_cast<V*>(&(*static_cast<const List*>(list))[index]);
                }};
    }
};

template <class V, class Compare>
struct ValueTypeOf<std::map<std::string, V, Compare>> {
    using Map = std::map<std::string, V, Compare>;

    // Steps from the start in key order, so reaching entry 5 takes five steps and a loop over all
    // indices is quadratic. The index must be below the size.
    static auto& Entry(const void* map, size_t index) {
        return *std::next(static_cast<const Map*>(map)->begin(), static_cast<std::ptrdiff_t>(index));
    }

    static constexpr ValueType Make() {
        // The count given to `reset` is ignored, since entries need keys. `insert` makes a default
        // value for a new key and returns the existing value for a known one.
        return {.kind = ValueType::Kind::Map,
                .element = &kValueType<V>,
                .reset = [](void* map, size_t) { static_cast<Map*>(map)->clear(); },
                .size = [](const void* map) { return static_cast<const Map*>(map)->size(); },
                .at = [](const void* map, size_t index) -> void* { return const_cast<V*>(&Entry(map, index).second); },
                .keyAt = [](const void* map, size_t index) -> const std::string& { return Entry(map, index).first; },
                .insert = [](void* map, const std::string& key) -> void* { return &(*static_cast<Map*>(map))[key]; }};
    }
};

/// A text that may be absent, which data holds as null.
template <>
struct ValueTypeOf<std::optional<std::string>> {
    using Text = std::optional<std::string>;

    // Null and an empty text stay distinct: null reads as no text, while an empty text reads as
    // one that is present.
    static constexpr ValueType Make() {
        return {.kind = ValueType::Kind::Custom,
                .copy = [](void* to, const void* from) { *static_cast<Text*>(to) = *static_cast<const Text*>(from); },
                .fromData =
                    [](void* value, const Data& data) {
                        *static_cast<Text*>(value) = data.isNull() ? Text() : Text(data.AsText());
                    },
                .toData =
                    [](const void* value, Data& data) {
                        const Text& text = *static_cast<const Text*>(value);
                        data = text ? Data::Text(*text) : Data();
                    }};
    }
};

/// What `std::unique_ptr<T>` and `Ref<T>` have in common.
template <class Holder, class T>
struct HolderOperations {
    static void* Get(const void* holder) { return SelfOf(static_cast<const Holder*>(holder)->get()); }

    // For an `Object`, the cast yields null when `self` is of another class; the holder is then
    // left empty, its former content is gone, and false tells the caller that it still owns
    // `self`. A null `self` empties the holder and counts as success. For other classes nothing
    // can be checked, so `self` must be a `T`.
    static bool Set(void* holder, void* self) {
        T* target = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            target = dynamic_cast<T*>(static_cast<Object*>(self));
        } else {
            target = static_cast<T*>(self);
        }
        *static_cast<Holder*>(holder) = Holder(target);
        return target || !self;
    }
};

template <class T>
struct ValueTypeOf<std::unique_ptr<T>> {
    static constexpr ValueType Make() {
        using Operations = HolderOperations<std::unique_ptr<T>, T>;
        // There is no `copy`, because a `std::unique_ptr` cannot be assigned from a const one. A
        // copy has to make a new object and fill it.
        return {.kind = ValueType::Kind::Owned, .type = TypeOf<T>, .get = Operations::Get, .set = Operations::Set};
    }
};

template <class T>
struct ValueTypeOf<Ref<T>> {
    static constexpr ValueType Make() {
        // Only the target's `typeid` is kept, so unlike an owned class it needs no field table of
        // its own.
        static_assert(std::is_base_of_v<Object, T>, "include the header of the class that the field refers to");
        return {.kind = ValueType::Kind::Reference,
                .info = &typeid(T),
                .refersToAsset = std::is_base_of_v<Asset, T>,
                .get = HolderOperations<Ref<T>, T>::Get,
                .set = HolderOperations<Ref<T>, T>::Set};
    }
};

template <class... Args>
struct ValueTypeOf<WiredEvent<Args...>> {
    static constexpr ValueType Make() {
        // Gives the address of the event's call list rather than of the event, so a reader can
        // replace the list without knowing `Args`.
        return {.kind = ValueType::Kind::Wired, .get = [](const void* event) -> void* {
                    return &static_cast<WiredEvent<Args...>*>(const_cast<void*>(event))->calls();
                }};
    }
};

/// What `Describe` fills in. Names must be literals.
template <class T>
class Fields {
public:
    explicit Fields(Type::Members& members) : _members(members) {}

    /// Takes over the table of a base class.
    template <class Parent>
    void Base() {
        // `Parent` is `T` itself when `TypeOf` starts the table. A real base must derive from
        // `Object`: the base's entries cast the same `self` to `Parent`, which works for an
        // `Object*` but not for the plain address of a derived class.
        static_assert(std::is_same_v<Parent, T> || (std::is_base_of_v<Parent, T> && std::is_base_of_v<Object, Parent>));
        if constexpr (requires { &Parent::Describe; }) {
            // `Described` is deduced from the function's parameter. If `PlatformFade` had no
            // `Describe`, the name would find the one inherited from `Prop`, and the table would
            // be filled through `Fields<Prop>`.
            Apply(&Parent::Describe);
        }
    }

    /// A field that files set, clones copy, and saves and JSON hold.
    template <class V, class Class>
    void Add(std::string_view name, V Class::*member) {
        // `Class` may be a base of `T`, as a pointer to an inherited member has the base's type.
        // `Locate` must restore exactly that type from the bytes.
        _members.fields.push_back({name, &kValueType<V>, true, MemberPointer(member), Locate<V, Class>});
    }

    /// Run-time state that can only be looked at.
    template <class V, class Class>
    void Show(std::string_view name, V Class::*member) {
        Add(name, member);
        _members.fields.back().isStored = false;
    }

    /// A method that can be called by name: with no parameter, or one truth value, number or text.
    template <class Result, class Class, class... Parameter>
    void Method(std::string_view name, Result (Class::*method)(Parameter...)) {
        static_assert(sizeof...(Parameter) <= 1);
        using Takes = Platform::Method::Takes;
        // The order matters. A fold over no parameters is true, so the empty case comes first, and
        // `bool` is itself arithmetic, so it must be tested before Number.
        constexpr Takes takes = sizeof...(Parameter) == 0                  ? Takes::Nothing
                                : (std::is_same_v<Parameter, bool> && ...) ? Takes::Bool
                                : (std::is_arithmetic_v<Parameter> && ...) ? Takes::Number
                                                                           : Takes::Text;
        _members.methods.push_back({name, takes, MemberPointer(method), Invoke<Result, Class, Parameter...>});
    }

private:
    template <class Described>
    void Apply(void (*describe)(Fields<Described>&)) {
        // Works on the same `_members`, so a base's entries land in front of those that the class
        // adds afterwards.
        Fields<Described> fields(_members);
        describe(fields);
    }

    template <class V, class Class>
    static void* Locate(void* self, const MemberPointer& member) {
        return &(FromSelf<T>(self)->*member.As<V Class::*>());
    }

    template <class Parameter>
    static auto Convert(const Argument& argument) {
        // Numbers and truth values both travel as a double: 2.9 for an `int` parameter arrives as
        // 2, and 1 for a `bool` as true. Text is returned as a copy that lives until the call
        // ends.
        if constexpr (std::is_arithmetic_v<Parameter>) {
            return static_cast<Parameter>(argument.number);
        } else {
            return argument.text;
        }
    }

    template <class Result, class Class, class... Parameter>
    static void Invoke(void* self, const MemberPointer& member, [[maybe_unused]] const Argument& argument) {
        const auto method = member.As<Result (Class::*)(Parameter...)>();
        // The pack holds one parameter or none, so `argument` is expanded into one value or left
        // unused. The method's result is dropped.
        static_cast<void>((FromSelf<T>(self)->*method)(Convert<Parameter>(argument)...));
    }

    Type::Members& _members;
};

template <class T>
const Type& TypeOf() {
    static const Type type = [] {
        void* (*create)() = nullptr;
        // Stays null for an abstract class or one without an accessible default constructor, and
        // `Create` then returns null.
        if constexpr (std::is_default_constructible_v<T>) {
            create = [] { return SelfOf(new T()); };
        }
        // Built directly in `type` without a copy, which matters because the constructor registers
        // its own `this`.
        return Type(typeid(T), std::is_base_of_v<Object, T>, create,
                    [](Type::Members& members) { Fields<T>(members).template Base<T>(); });
    }();
    return type;
}

/// Makes classes known by name before `main` runs. Every component, data asset and kind in a polymorphic list needs
/// one.
template <class... Classes>
struct Registration {
    // Calling `TypeOf` is enough: its first call constructs the `Type`, which enters itself in the
    // registry.
    Registration() { (TypeOf<Classes>(), ...); }
};

}  // namespace Platform
