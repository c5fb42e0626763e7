/*
 * Writes parsed data into described objects, choosing the conversion by the field's
 * `ValueType::Kind`. `ReadFields` hands each entry of a map to `ReadField`, which finds the field
 * by name and passes its address to `ReadValue`; lists, maps, records and owned objects lead back
 * into these functions. `ReadOptions` travels unchanged through the whole descent. Values are
 * stored as they are read, so an error part of the way leaves the earlier ones set.
 */
#include <fmt/core.h>

#include "platform/fields/FieldData.h"
#include "platform/fields/WiredEvent.h"
#include "platform/math/Color.h"
#include "platform/math/Rotation.h"

namespace Platform {
namespace {

using Kind = ValueType::Kind;

// Serves both enum members and fields, as it needs nothing but a `name`.
template <class Named>
std::string ListNames(std::span<const Named> all) {
    std::string names;
    for (const Named& one : all) {
        names += fmt::format("{}{}", names.empty() ? "" : ", ", one.name);
    }
    return names.empty() ? "none" : names;
}

/// One number stands for all of them.
template <class Vector>
Vector ReadVector(const Data& data) {
    // The length must match exactly, so two numbers do not make a `Vector3`. A single value must
    // be of kind Number; a Text that spells a number is refused.
    if (data.kind != Data::Kind::Number && (!data.isList() || std::ssize(data.items) != Vector::length())) {
        data.FailExpecting(fmt::format("a list of {} numbers", Vector::length()));
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        const Data& number = data.isList() ? data.items[axis] : data;
        if constexpr (std::is_same_v<Vector, Vector2Int>) {
            vector[axis] = number.AsInt();
        } else {
            vector[axis] = number.AsFloat();
        }
    }
    return vector;
}

Color ReadColor(const Data& data) {
    // A list of another length is not taken as channels, but goes on to the parse of `text` like a
    // single value.
    if (data.isList() && data.items.size() == 4) {
        const Vector4 channels = ReadVector<Vector4>(data);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    if (const std::optional<Color> color = Color::Parse(data.text)) {
        return *color;
    }
    data.FailExpecting("a colour such as \"#3DD66B\" (in quotes) or [r, g, b, a]");
}

/// A list of members is read as flags.
int ReadEnum(const Data& data, std::span<const EnumName> names) {
    // Members with the values 1 and 4 give 5, and an empty list gives 0.
    if (data.isList()) {
        int flags = 0;
        for (const Data& flag : data.items) {
            flags |= ReadEnum(flag, names);
        }
        return flags;
    }
    // Names must match exactly, including case. The number behind a member is not accepted.
    for (const EnumName& member : names) {
        if (member.name == data.text) {
            return member.value;
        }
    }
    data.FailExpecting("one of " + ListNames(names));
}

void ReadOwned(const Data& data, const ValueType& type, void* value, const ReadOptions& options) {
    if (data.isNull()) {
        type.set(value, nullptr);
        return;
    }
    const Type& declared = type.type();
    // Only classes derived from `Object` can be chosen by name. In any other class, `type` is an
    // ordinary field.
    const Data* named = declared.isObject() ? data.Find("type") : nullptr;
    const Type* actual = named ? Type::Find(named->AsText()) : &declared;
    void* self = actual ? actual->Create() : nullptr;
    // `set` comes before the fields are read, so the holder owns the object if one of them throws.
    // When it refuses, ownership is still here; that happens only for an `Object`, which makes the
    // cast below right. A name that is unknown or shared by two classes leaves `self` null, and
    // deleting null does nothing.
    if (!self || !type.set(value, self)) {
        delete static_cast<Object*>(self);
        (named ? *named : data).FailExpecting(fmt::format("`type:` naming a kind of {}", declared.name()));
    }
    for (const Data& entry : data.AsMap()) {
        // Compared by address, to pass over the entry that named the class. The object is new, so
        // fields that the data omits have their defaults and not the former object's values.
        if (&entry != named) {
            ReadField(entry, *actual, self, options);
        }
    }
}

void ReadList(const Data& data, const ValueType& type, void* list, const ReadOptions& options) {
    // `AsList` throws before `reset` runs, so data of another kind leaves the old list intact. The
    // full size is set at once, and elements are then filled in place.
    type.reset(list, data.AsList().size());
    for (size_t index = 0; index < data.items.size(); ++index) {
        const Data& item = data.items[index];
        // Code walks such a list without looking for gaps.
        if (item.isNull() && type.element->kind == Kind::Owned) {
            item.FailExpecting(fmt::format("a kind of {}", type.element->type().name()));
        }
        ReadValue(item, *type.element, type.at(list, index), options);
    }
}

ReferenceResolver& ResolverFor(const Data& data, const ReadOptions& options) {
    if (!options.resolver) {
        data.Fail("a reference cannot be written here");
    }
    return *options.resolver;
}

WiredCall ReadWiredCall(const Data& data, const ReadOptions& options) {
    const Data* on = data.Find("on");
    const Data* call = data.Find("call");
    const Data* with = data.Find("with");
    // The count catches stray names: three entries without a `with` among them fail, because two
    // are expected.
    if (!on || !call || data.items.size() != (with ? 3 : 2)) {
        data.FailExpecting("{on: Object, call: Class.Method}, with `with: value` or without");
    }
    const std::string_view name = call->AsText();
    // `PlatformFade.Appear` splits into `PlatformFade` and `Appear`. Without a dot, `npos + 1`
    // wraps to 0 and both halves are the whole name.
    const size_t dot = name.rfind('.');
    const Type* type = Type::Find(name.substr(0, dot));
    WiredCall wired{.method = type ? type->FindMethod(name.substr(dot + 1)) : nullptr,
                    .hasOwnArgument = with != nullptr};
    if (!wired.method) {
        call->Fail(fmt::format("{} is not a method that a class lists in its field table", name));
    }
    // `type` cannot be null here, since a method was found in it.
    wired.target = &ResolverFor(data, options).ResolveCallTarget(*on, *type);
    if (with) {
        switch (wired.method->takes) {
            case Method::Takes::Nothing:
                with->Fail(fmt::format("{} takes no value", name));
            case Method::Takes::Bool:
                // Stored as 1 or 0, which the method's invoker turns back into a `bool`.
                wired.argument.number = with->AsBool();
                break;
            case Method::Takes::Number:
                wired.argument.number = with->AsDouble();
                break;
            case Method::Takes::Text:
                wired.argument.text = with->AsText();
                break;
        }
    }
    return wired;
}

}  // namespace

void ReadValue(const Data& data, const ValueType& type, void* value, const ReadOptions& options) {
    switch (type.kind) {
        case Kind::Bool:
            return Store(value, data.AsBool());
        case Kind::Int:
            return Store(value, data.AsInt());
        case Kind::Int64:
            return Store(value, data.AsInt64());
        case Kind::Float:
            return Store(value, data.AsFloat());
        case Kind::Double:
            return Store(value, data.AsDouble());
        case Kind::String:
            return Store(value, data.isNull() && options.skipsUnknown ? std::string() : data.AsText());
        case Kind::Enum: {
            const int member = ReadEnum(data, type.enumNames());
            // The enumeration's own type is unknown here, so its bytes are copied. `ValueTypeOf`
            // makes sure that it is as large as an `int`.
            std::memcpy(value, &member, sizeof member);
            return;
        }
        case Kind::Vector2:
            return Store(value, ReadVector<Vector2>(data));
        case Kind::Vector3:
            return Store(value, ReadVector<Vector3>(data));
        case Kind::Vector4:
            return Store(value, ReadVector<Vector4>(data));
        case Kind::Vector2Int:
            return Store(value, ReadVector<Vector2Int>(data));
        case Kind::Rotation:
            return Store(value, FromEuler(ReadVector<Vector3>(data)));
        case Kind::Color:
            return Store(value, ReadColor(data));
        case Kind::Custom:
            return type.fromData(value, data);
        case Kind::List:
            return ReadList(data, type, value, options);
        case Kind::Map:
            // Emptied first, so keys that the data omits do not survive. A repeated key is read
            // into the same element again.
            type.reset(value, 0);
            for (const Data& entry : data.AsMap()) {
                ReadValue(entry, *type.element, type.insert(value, entry.key), options);
            }
            return;
        case Kind::Record:
            // Read in place, so fields that the data omits keep their present values, unlike those
            // of an owned object.
            return ReadFields(data, type.type(), type.get(value), options);
        case Kind::Owned:
            return ReadOwned(data, type, value, options);
        case Kind::Reference:
            // Clearing a reference needs no resolver, so null is accepted even where references
            // are not.
            if (data.isNull()) {
                type.set(value, nullptr);
                return;
            }
            return ResolverFor(data, options).Resolve(data, type, value);
        case Kind::Wired: {
            // Collected apart and stored at the end, so an entry that fails leaves the event's
            // former calls in place.
            WiredCalls calls;
            for (const Data& call : data.AsList()) {
                calls.push_back(ReadWiredCall(call, options));
            }
            return Store(type.get(value), calls);
        }
    }
}

void ReadField(const Data& entry, const Type& type, void* self, const ReadOptions& options) {
    // With `skipsUnknown`, a run-time field named in the data is passed over just like an unknown
    // name.
    const Field* field = type.FindField(entry.key);
    if (field && field->isStored) {
        ReadValue(entry, *field->valueType, field->In(self), options);
    } else if (!options.skipsUnknown) {
        entry.Fail(
            field ? fmt::format("{}.{} is run-time state and cannot be set", type.name(), entry.key)
                  : fmt::format("{} has no field {}; it has {}", type.name(), entry.key, ListNames(type.fields())));
    }
}

void ReadFields(const Data& map, const Type& type, void* self, const ReadOptions& options) {
    for (const Data& entry : map.AsMap()) {
        ReadField(entry, type, self, options);
    }
}

}  // namespace Platform
