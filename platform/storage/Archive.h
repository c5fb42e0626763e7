#pragma once

#include <string>
#include <string_view>

namespace Platform {

class Type;

/// The binary form of saved objects, driven by their field tables. docs/save-format.md gives the bytes.
///
///     std::string bytes = Archive::Write(TypeOf<Progress>(), SelfOf(&progress));
///     Archive::Read(bytes, TypeOf<Progress>(), SelfOf(&progress));
///
/// A saved field holds a truth value, a number, a text, a `Vector3`, a rotation, a described class (by value or in a
/// `std::unique_ptr`), or a map from text to any of these.
namespace Archive {

/// Throws std::logic_error for a field of any other kind.
std::string Write(const Type& type, const void* self);

/// Sets the fields that the data names, and skips the names it does not know. Nothing in the data is trusted: time and
/// memory are bounded by its size. Damaged data throws std::runtime_error, and may leave the object half set.
void Read(std::string_view bytes, const Type& type, void* self);

}  // namespace Archive
}  // namespace Platform
