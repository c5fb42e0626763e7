#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Archive {

/// The byte that starts an entry. A kind that can have a name stands here in its named form; the next byte value is
/// the same kind without one.
enum class Tag : uint8_t {
    ReferenceNode = 0x01,
    StructNode = 0x03,
    EndOfNode = 0x05,
    StartOfArray = 0x06,
    EndOfArray = 0x07,
    PrimitiveArray = 0x08,
    InternalReference = 0x09,
    ExternalByIndex = 0x0B,
    ExternalByGuid = 0x0D,
    Int8 = 0x0F,
    UInt8 = 0x11,
    Int16 = 0x13,
    UInt16 = 0x15,
    Int32 = 0x17,
    UInt32 = 0x19,
    Int64 = 0x1B,
    UInt64 = 0x1D,
    Float = 0x1F,
    Double = 0x21,
    Decimal = 0x23,
    Character = 0x25,
    String = 0x27,
    Guid = 0x29,
    Bool = 0x2B,
    Null = 0x2D,
    TypeName = 0x2F,
    TypeId = 0x30,
    ExternalByString = 0x32,
};

constexpr Tag Unnamed(Tag tag) {
    return static_cast<Tag>(static_cast<uint8_t>(tag) + 1);
}

constexpr std::string_view kKeyName = "$k";
constexpr std::string_view kValueName = "$v";

/// One entry of an archive, before any class is thought of.
struct Entry {
    enum class Kind { Null, Bool, Integer, Real, Text, Node, Array, Reference, Unused };

    Kind kind = Kind::Unused;
    std::string name;
    int64_t integer = 0;  ///< Also a truth value; for a node or a reference, the node's id, or -1.
    double real = 0.;
    std::string text;
    std::vector<Entry> children;
};

constexpr int kDeepestNesting = 32;

/// The first entry of the data, with all that it holds. Damage among the entries that it holds ends their list there,
/// and is described in `damage`, so that those before it can still be read; damage before them throws
/// std::runtime_error.
Entry ParseEntry(std::string_view bytes, std::string& damage);

/// Both throw std::runtime_error for a text that is not valid in its encoding.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace Platform::Archive
