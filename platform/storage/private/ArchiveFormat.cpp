/*
 * Turns the bytes of an archive into a tree of `Entry` values, and converts text between UTF-8 and
 * UTF-16. `Parser` goes through the bytes once, front to back: `Parse` takes a tag and an optional
 * name, `ParsePayload` reads what the kind calls for, and nodes and arrays come back to `Parse`
 * through `ParseUntil`. Each step must use up exactly its own bytes, since the next tag is read
 * from wherever the last step stopped.
 */
#include "platform/storage/private/ArchiveFormat.h"

#include <filesystem>

#include "platform/storage/Bytes.h"

namespace Platform::Archive {
namespace {

// Named kinds have odd values up to `Null`, and `ExternalByString` is the even exception.
// `EndOfNode` is odd as well and passes this test, so callers have to rule it out themselves.
bool HasName(Tag tag) {
    const bool isOdd = static_cast<uint8_t>(tag) % 2 == 1;
    return tag == Tag::ExternalByString || (isOdd && tag <= Tag::Null && tag != Tag::EndOfArray);
}

/// The form in which `Tag` lists an entry's kind.
Tag KindOf(Tag tag) {
    // Int32 without a name is 0x18; one less is 0x17, which has a name, so 0x17 is the kind. For
    // 0x17 itself, one less is even and the tag stays. 0x06 must not turn into `EndOfNode`, hence
    // the extra test below.
    const auto named = static_cast<Tag>(static_cast<uint8_t>(tag) - 1);
    return named != Tag::EndOfNode && HasName(named) ? named : tag;
}

class Parser {
public:
    Parser(std::string_view bytes, std::string& damage) : _reader(bytes), _damage(damage) {}

    // Bytes after the root entry are not looked at.
    Entry ParseRoot() { return Parse(_reader.Read<Tag>(), 0); }

private:
    Entry Parse(Tag tag, int depth) {
        // The root is at depth 0, so entries may lie up to 32 levels below it. This bounds the
        // recursion.
        if (depth > kDeepestNesting) {
            throw std::runtime_error("the entries are nested too deeply");
        }
        // `ParseUntil` takes the end tags of open nodes itself, so one that arrives here is the
        // root's tag or stands inside an array.
        if (tag == Tag::EndOfNode) {
            throw std::runtime_error("a node ends where none is open");
        }
        std::string name = HasName(tag) ? ReadString() : "";
        Entry entry = ParsePayload(KindOf(tag), depth);
        entry.name = std::move(name);
        return entry;
    }

    Entry ParsePayload(Tag kind, int depth) {
        using Kind = Entry::Kind;
        switch (kind) {
            case Tag::ReferenceNode:
            case Tag::StructNode: {
                SkipType();
                // A struct node has no id in the data, so nothing may be read for it.
                const int32_t id = kind == Tag::ReferenceNode ? _reader.Read<int32_t>() : -1;
                return {.kind = Kind::Node, .integer = id, .children = ParseUntil(Tag::EndOfNode, depth)};
            }
            case Tag::StartOfArray:
                return ParseArray(depth);
            case Tag::PrimitiveArray: {
                // The count is read in a statement of its own, because the order in which a
                // product's operands are evaluated is not fixed. A count of 3 and a size of 4 skip
                // 12 bytes.
                const size_t count = _reader.Read<uint32_t>();
                return Skip(count * _reader.Read<uint32_t>());
            }
            case Tag::InternalReference:
                return {.kind = Kind::Reference, .integer = _reader.Read<int32_t>()};
            case Tag::Int8:
                return ParseInteger<int8_t>();
            case Tag::UInt8:
                return ParseInteger<uint8_t>();
            case Tag::Int16:
                return ParseInteger<int16_t>();
            case Tag::UInt16:
                return ParseInteger<uint16_t>();
            case Tag::Int32:
                return ParseInteger<int32_t>();
            case Tag::UInt32:
                return ParseInteger<uint32_t>();
            case Tag::Int64:
                return ParseInteger<int64_t>();
            case Tag::Float:
                return {.kind = Kind::Real, .real = _reader.Read<float>()};
            case Tag::Double:
                return {.kind = Kind::Real, .real = _reader.Read<double>()};
            case Tag::String:
                return {.kind = Kind::Text, .text = ReadString()};
            case Tag::Bool:
                return {.kind = Kind::Bool, .integer = _reader.Read<uint8_t>()};
            case Tag::Null:
                return {.kind = Kind::Null};
            case Tag::Character:
                // Kinds that are skipped still give an `Unused` entry, so they keep their place
                // and count towards an array's length.
                return Skip(2);
            case Tag::ExternalByIndex:
                return Skip(4);
            case Tag::UInt64:
                return Skip(8);
            case Tag::ExternalByGuid:
            case Tag::Decimal:
            case Tag::Guid:
                return Skip(16);
            case Tag::ExternalByString:
                // Read only to move past it.
                ReadString();
                return {};
            default:
                throw std::runtime_error("an entry starts with a byte that starts none");
        }
    }

    std::vector<Entry> ParseUntil(Tag end, int depth) {
        std::vector<Entry> entries;
        try {
            for (Tag tag = _reader.Read<Tag>(); tag != end; tag = _reader.Read<Tag>()) {
                entries.push_back(Parse(tag, depth + 1));
            }
        } catch (const std::runtime_error& failure) {
            // `depth` is that of the holder. Deeper damage is thrown on up to the root's list,
            // which drops the whole child it lies in: if the third child of a root node is damaged
            // far inside, the first two remain.
            if (depth > 0) {
                throw;
            }
            _damage = failure.what();
        }
        return entries;
    }

    Entry ParseArray(int depth) {
        const auto count = _reader.Read<int64_t>();
        Entry array{.kind = Entry::Kind::Array, .children = ParseUntil(Tag::EndOfArray, depth)};
        // The count only checks the result and never sizes memory. A negative one matches no
        // length.
        if (std::ssize(array.children) != count) {
            throw std::runtime_error("an array is not as long as it says");
        }
        return array;
    }

    template <class Number>
    Entry ParseInteger() {
        // `Number` decides the sign: the byte 0xFF gives -1 as `int8_t` and 255 as `uint8_t`.
        return {.kind = Entry::Kind::Integer, .integer = _reader.Read<Number>()};
    }

    Entry Skip(size_t size) {
        _reader.Take(size);
        return {};
    }

    /// The field table says what each node is, so the names of types are never looked at.
    void SkipType() {
        const Tag tag = _reader.Read<Tag>();
        // Both forms carry a 32-bit id, and `TypeName` has the name after it. An unnamed null
        // stands for no type and has nothing more to read.
        if (tag == Tag::TypeName || tag == Tag::TypeId) {
            _reader.Read<int32_t>();
        } else if (tag != Unnamed(Tag::Null)) {
            throw std::runtime_error("a node has no type entry");
        }
        if (tag == Tag::TypeName) {
            ReadString();
        }
    }

    std::string ReadString() {
        const bool isWide = _reader.Read<uint8_t>() != 0;
        const size_t count = _reader.Read<uint32_t>();  // A negative count reads as more than any file holds.
        ByteReader characters(_reader.Take(isWide ? 2 * count : count));
        std::u16string text(count, u'\0');
        for (char16_t& character : text) {
            // A narrow character is one byte that becomes the UTF-16 unit of the same value, so
            // 0xE9 gives é.
            character = isWide ? characters.Read<char16_t>() : characters.Read<uint8_t>();
        }
        return ToUtf8(text);
    }

    ByteReader _reader;
    std::string& _damage;
};

}  // namespace

// `damage` is assigned only when damage is met; otherwise it keeps what the caller put there.
Entry ParseEntry(std::string_view bytes, std::string& damage) {
    return Parser(bytes, damage).ParseRoot();
}

// A path is the standard library's one converter between encodings that is not deprecated.

std::u16string ToUtf16(std::string_view text) {
    // The copy into a `u8string` marks the bytes as UTF-8; plain `char` would be taken in the
    // platform's own encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end())).u16string();
}

std::string ToUtf8(std::u16string_view text) {
    const std::u8string converted = std::filesystem::path(text).u8string();
    return {converted.begin(), converted.end()};
}

}  // namespace Platform::Archive
