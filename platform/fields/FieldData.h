#pragma once

// Described objects to and from `Data`, and from one to another.

#include <functional>

#include "platform/fields/Data.h"
#include "platform/fields/Type.h"

namespace Platform {

/// The value of a field, given its address, as the C++ type that goes with its `ValueType::Kind`.
template <class V>
const V& As(const void* value) {
    return *static_cast<const V*>(value);
}

template <class V>
void Store(void* value, V read) {
    *static_cast<V*>(value) = std::move(read);
}

/// Finds what a name in a data file stands for. Both throw a `DataError` when it stands for nothing suitable.
class ReferenceResolver {
public:
    /// Stores the target in `reference`, a `Ref` of the given type.
    virtual void Resolve(const Data& name, const ValueType& type, void* reference) = 0;

    /// The scene object of that name, or its component of that class.
    virtual Object& ResolveCallTarget(const Data& name, const Type& type) = 0;

protected:
    ~ReferenceResolver() = default;
};

struct ReadOptions {
    ReferenceResolver* resolver = nullptr;  ///< Without one, a reference is an error.
    bool skipsUnknown = false;              ///< For data from outside; in our own files an unknown name is a mistake.
};

/// Sets the fields that the map names and leaves the others. Lists are replaced whole. Throws a `DataError`.
void ReadFields(const Data& map, const Type& type, void* self, const ReadOptions& options = {});
void ReadField(const Data& entry, const Type& type, void* self, const ReadOptions& options = {});
void ReadValue(const Data& data, const ValueType& type, void* value, const ReadOptions& options = {});

enum class WriteWhat { Stored, Everything };

/// A map of the fields by name. A reference is written as its target's path.
Data WriteFields(const Type& type, const void* self, WriteWhat what = WriteWhat::Stored);

/// Copies the stored fields deeply. Each reference is passed through `remap`, when there is one.
void CopyFields(const Type& type, void* to, const void* from, const std::function<Object*(Object*)>& remap = {});

}  // namespace Platform
