/*
 * Copies an object's stored fields by walking its type description, with `CopyFields` and
 * `CopyValue` calling each other for nested values. References are not followed but passed through
 * `remap`, which can point them at other objects; an empty `remap` keeps the original targets.
 */
#include "platform/fields/FieldData.h"
#include "platform/fields/WiredEvent.h"

namespace Platform {
namespace {

using Kind = ValueType::Kind;
using Remap = std::function<Object*(Object*)>;

Object* Remapped(Object* target, const Remap& remap) {
    return target && remap ? remap(target) : target;
}

void CopyValue(const ValueType& type, void* to, const void* from, const Remap& remap) {
    switch (type.kind) {
        case Kind::List:
        case Kind::Map:
            // The target is reset before it is filled, so `to` and `from` must be different
            // values.
            type.reset(to, type.size(from));
            for (size_t index = 0; index < type.size(from); ++index) {
                void* slot = type.kind == Kind::List ? type.at(to, index) : type.insert(to, type.keyAt(from, index));
                CopyValue(*type.element, slot, type.at(from, index), remap);
            }
            break;
        case Kind::Record:
            CopyFields(type.type(), type.get(to), type.get(from), remap);
            break;
        case Kind::Owned:
            type.set(to, nullptr);
            if (const void* original = type.get(from)) {
                // Goes by the object's actual type, so one held through a base type is copied with
                // its own fields too.
                const Type& actual = type.type().Actual(original);
                type.set(to, actual.Create());
                CopyFields(actual, type.get(to), original, remap);
            }
            break;
        case Kind::Reference:
            type.set(to, Remapped(static_cast<Object*>(type.get(from)), remap));
            break;
        case Kind::Wired: {
            WiredCalls& calls = *static_cast<WiredCalls*>(type.get(to));
            // The calls are copied whole first, so only the copy's targets are redirected.
            calls = *static_cast<const WiredCalls*>(type.get(from));
            for (WiredCall& call : calls) {
                call.target = Remapped(call.target.get(), remap);
            }
            break;
        }
        default:
            type.copy(to, from);
    }
}

}  // namespace

void CopyFields(const Type& type, void* to, const void* from, const Remap& remap) {
    for (const Field& field : type.fields()) {
        // Other fields keep what `to` already holds.
        if (field.isStored) {
            CopyValue(*field.valueType, field.In(to), field.In(from), remap);
        }
    }
}

}  // namespace Platform
