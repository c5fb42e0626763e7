#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

/// What damaged data throws: what is wrong, and how many of the object's entries come before it. Those can still be
/// read with `ReadLeading`.
class Damaged : public std::runtime_error {
public:
    Damaged(const std::string& what, size_t soundEntries) : std::runtime_error(what), soundEntries(soundEntries) {}

    size_t soundEntries;
};

/// Sets the fields that the data names, and skips the names it does not know, adding them to `strays` when it is given:
/// in data that this program wrote, they are a sign of damage, such as a flipped bit in a name. Nothing in the data is
/// trusted: time and memory are bounded by its size. Damaged data throws `Damaged`, and may leave the object half set.
void Read(std::string_view bytes, const Type& type, void* self, std::vector<std::string>* strays = nullptr);

/// Reads only the object's first `count` entries, as `Read` would; with the `soundEntries` of damaged data, it
/// throws nothing and sets whole fields alone. Each entry is one field, so this is what an older file that lacked
/// the rest would give.
void ReadLeading(std::string_view bytes, const Type& type, void* self, size_t count);

}  // namespace Archive
}  // namespace Platform
