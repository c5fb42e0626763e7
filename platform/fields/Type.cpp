/*
 * Keeps the registry that finds a class's `Type` by type information or by name, and builds each
 * field table on demand. Constructing a `Type` enters it in the registry, while its `Describe`
 * waits until a field or method is first looked up.
 */
#include "platform/fields/Type.h"

#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "platform/core/TypeName.h"

namespace Platform {
namespace {

struct Registry {
    std::unordered_map<std::type_index, const Type*> byInfo;
    std::map<std::string, const Type*, std::less<>> byName;  ///< Null for a short name that two classes have.
};

// Made on first use, because registrations in other source files run before `main` in no fixed
// order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// The last, so that a class's own member hides its base's.
template <class Member>
const Member* FindLast(const std::vector<Member>& members, std::string_view name) {
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->name == name) {
            return &*member;
        }
    }
    return nullptr;
}

}  // namespace

Type::Type(const std::type_info& info, bool isObject, void* (*create)(), void (*describe)(Members&))
    : _info(info), _isObject(isObject), _create(create), _describe(describe) {
    Registry& registry = TheRegistry();
    registry.byInfo[info] = this;
    if (!isObject) {
        return;
    }
    // A second class with the same short name turns the entry to null, and later ones leave it so.
    // Both remain reachable by qualified name where that differs.
    if (const auto [entry, isNew] = registry.byName.emplace(name(), this); !isNew) {
        entry->second = nullptr;
    }
    registry.byName.emplace(qualifiedName(), this);
}

const Type* Type::Find(const std::type_info& info) {
    const auto found = TheRegistry().byInfo.find(info);
    return found == TheRegistry().byInfo.end() ? nullptr : found->second;
}

const Type* Type::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const Type& Type::Of(const Object& object) {
    // `typeid` gives the object's dynamic class, not `Object`.
    if (const Type* type = Find(typeid(object))) {
        return *type;
    }
    throw std::logic_error(QualifiedName(typeid(object)) + " needs a Registration in its source file");
}

std::string Type::name() const {
    return ShortName(_info);
}

std::string Type::qualifiedName() const {
    return QualifiedName(_info);
}

const Field* Type::FindField(std::string_view name) const {
    return FindLast(members().fields, name);
}

const Method* Type::FindMethod(std::string_view name) const {
    return FindLast(members().methods, name);
}

const Type::Members& Type::members() const {
    if (_describe) {
        // Cleared before the call, so the table is filled once. Its vectors do not grow
        // afterwards, which keeps pointers from `FindField` and `FindMethod` valid.
        std::exchange(_describe, nullptr)(_members);
    }
    return _members;
}

}  // namespace Platform
