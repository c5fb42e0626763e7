/*
 * Turns an object in memory into a tree of `Data` by following its field table. `WriteFields`
 * picks the fields and passes the address of each to `WriteValue`, which chooses the written form
 * by the kind of the value. Lists and maps recurse into `WriteValue`, while records and owned
 * objects go back through `WriteFields`, so `what` filters at every depth. References are written
 * as paths, which ends the descent there.
 */
#include "platform/fields/FieldData.h"
#include "platform/fields/WiredEvent.h"
#include "platform/math/Color.h"
#include "platform/math/Rotation.h"

namespace Platform {
namespace {

using Kind = ValueType::Kind;

// The axes of a `Vector2Int` stay integers; those of the other vectors are written as
// floating-point numbers.
template <class Vector>
Data WriteVector(const Vector& vector) {
    Data list = Data::List();
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if constexpr (std::is_same_v<Vector, Vector2Int>) {
            list.items.push_back(Data::Integer(vector[axis]));
        } else {
            list.items.push_back(Data::Number(vector[axis]));
        }
    }
    return list;
}

// Reads the enum as the bytes of an int, so its underlying type must be as wide as one. A member
// without a name in the table is written as its integer, so that the value is not lost.
Data WriteEnum(const ValueType& type, const void* value) {
    int member = 0;
    std::memcpy(&member, value, sizeof member);
    const std::string_view name = NameIn(type.enumNames(), member);
    return name.empty() ? Data::Integer(member) : Data::Text(std::string(name));
}

// The type's name is added only when the object is not exactly of the declared type, because then
// the field alone does not tell which type it holds. A null pointer gives an empty `Data`, not an
// empty map.
Data WriteOwned(const Type& declared, const void* self, WriteWhat what) {
    if (!self) {
        return {};
    }
    const Type& actual = declared.Actual(self);
    Data map = WriteFields(actual, self, what);
    return &actual == &declared ? map : map.Set("type", Data::Text(actual.qualifiedName()));
}

Data WriteValue(const ValueType& type, const void* value, WriteWhat what) {
    Data data;
    switch (type.kind) {
        case Kind::Bool:
            return Data::Bool(As<bool>(value));
        case Kind::Int:
            return Data::Integer(As<int>(value));
        case Kind::Int64:
            return Data::Integer(As<int64_t>(value));
        case Kind::Float:
            return Data::Number(As<float>(value));
        case Kind::Double:
            return Data::Number(As<double>(value));
        case Kind::String:
            return Data::Text(As<std::string>(value));
        case Kind::Enum:
            return WriteEnum(type, value);
        case Kind::Vector2:
            return WriteVector(As<Vector2>(value));
        case Kind::Vector3:
            return WriteVector(As<Vector3>(value));
        case Kind::Vector4:
            return WriteVector(As<Vector4>(value));
        case Kind::Vector2Int:
            return WriteVector(As<Vector2Int>(value));
        case Kind::Rotation:
            // Written as Euler angles, not as the parts of the quaternion.
            return WriteVector(ToEuler(As<Quaternion>(value)));
        case Kind::Color: {
            const Color& color = As<Color>(value);
            return WriteVector(Vector4{color.r, color.g, color.b, color.a});
        }
        case Kind::Custom:
            type.toData(value, data);
            break;
        case Kind::List:
        case Kind::Map:
            data = type.kind == Kind::List ? Data::List() : Data::Map();
            // An item carries its own key: a map of a to 1 and b to 2 gives the items 1 and 2 with
            // the keys a and b. Items of a list get an empty key.
            for (size_t index = 0; index < type.size(value); ++index) {
                data.items.push_back(WriteValue(*type.element, type.at(value, index), what));
                data.items.back().key = data.isMap() ? type.keyAt(value, index) : "";
            }
            break;
        case Kind::Record:
            return WriteFields(type.type(), type.get(value), what);
        case Kind::Owned:
            return WriteOwned(type.type(), type.get(value), what);
        case Kind::Reference:
            // Only the path is written, so two objects that refer to each other do not recurse
            // without end. A null reference leaves `data` empty.
            if (const void* target = type.get(value)) {
                data = Data::Text(As<Object>(target).Path());
            }
            break;
        // Lists the methods by name, without their targets or arguments.
        case Kind::Wired:
            data = Data::List();
            for (const WiredCall& call : As<WiredCalls>(type.get(value))) {
                data.items.push_back(Data::Text(std::string(call.method->name)));
            }
            break;
    }
    return data;
}

}  // namespace

Data WriteFields(const Type& type, const void* self, WriteWhat what) {
    Data map = Data::Map();
    for (const Field& field : type.fields()) {
        if (field.isStored || what == WriteWhat::Everything) {
            map.Set(std::string(field.name), WriteValue(*field.valueType, field.In(self), what));
        }
    }
    return map;
}

}  // namespace Platform
