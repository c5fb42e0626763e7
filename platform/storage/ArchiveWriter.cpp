/*
 * Turns an object into one binary string of tagged entries, guided by the fields its type
 * describes. Write makes a Writer for a single call; WriteObject opens a node and hands each
 * stored field to WriteValue, which comes back to WriteObject for nested objects. Bytes are only
 * ever appended, so the order of calls is the layout of the archive. Type numbers and node numbers
 * run on across the whole archive, nested objects included.
 */
#include <map>

#include "platform/fields/FieldData.h"
#include "platform/math/Rotation.h"
#include "platform/storage/Archive.h"
#include "platform/storage/Bytes.h"
#include "platform/storage/private/ArchiveFormat.h"

namespace Platform::Archive {
namespace {

using Kind = ValueType::Kind;

/// An empty name makes an entry without one.
class Writer {
public:
    // Empties the buffer but leaves the type and node numbers as they are, so a writer is spent
    // after this call.
    std::string TakeBytes() { return std::move(_bytes); }

    void WriteObject(std::string_view name, const Type& type, const void* self) {
        BeginReferenceNode(name, type.qualifiedName());
        for (const Field& field : type.fields()) {
            // A field that is not stored leaves no trace, not even a Null entry.
            if (field.isStored) {
                WriteValue(field.name, *field.valueType, field.In(self));
            }
        }
        AppendBytes<Tag>(_bytes, Tag::EndOfNode);
    }

private:
    void WriteValue(std::string_view name, const ValueType& type, const void* value) {
        switch (type.kind) {
            case Kind::Bool:
                // The number type is given here because a bool must go out as exactly one byte;
                // the other cases deduce their width from the value.
                return WriteNumber<uint8_t>(Tag::Bool, name, As<bool>(value));
            case Kind::Int:
                return WriteNumber(Tag::Int32, name, As<int32_t>(value));
            case Kind::Int64:
                return WriteNumber(Tag::Int64, name, As<int64_t>(value));
            case Kind::Float:
                return WriteNumber(Tag::Float, name, As<float>(value));
            case Kind::Double:
                return WriteNumber(Tag::Double, name, As<double>(value));
            case Kind::String:
                BeginEntry(Tag::String, name);
                return WriteString(As<std::string>(value));
            case Kind::Vector3: {
                const Vector3& vector = As<Vector3>(value);
                // The components are written without names, so their order alone tells them apart.
                return WriteFloats(name, "Platform.Vector3", {vector.x, vector.y, vector.z});
            }
            case Kind::Rotation: {
                const Quaternion& rotation = As<Quaternion>(value);
                return WriteFloats(name, "Platform.Quaternion", {rotation.x, rotation.y, rotation.z, rotation.w});
            }
            case Kind::Map:
                return WriteMap(name, type, value);
            case Kind::Record:
            // A null object is a lone Null entry, with no type, node number or end marker.
            case Kind::Owned:
                // Each object has one owner, so none is met twice and no internal reference is ever needed.
                return type.get(value) ? WriteObject(name, type.type(), type.get(value)) : BeginEntry(Tag::Null, name);
            default:
                throw std::logic_error("the field " + std::string(name) + " is of a kind that cannot be saved");
        }
    }

    // A map is a node that holds an empty comparer node and then an array of key and value pairs.
    // An empty map still writes all of this, with a count of 0.
    void WriteMap(std::string_view name, const ValueType& type, const void* map) {
        BeginReferenceNode(name, "Platform.Map");
        BeginReferenceNode("comparer", "Platform.OrdinalComparer");
        AppendBytes<Tag>(_bytes, Tag::EndOfNode);
        AppendBytes<Tag>(_bytes, Tag::StartOfArray);
        // The count precedes the pairs, so it must match the number of turns the loop below takes.
        AppendBytes<int64_t>(_bytes, static_cast<int64_t>(type.size(map)));
        for (size_t index = 0; index < type.size(map); ++index) {
            BeginEntry(Tag::StructNode, "");
            BeginEntry(Tag::Null, "");  // In place of a type.
            BeginEntry(Tag::String, kKeyName);
            WriteString(type.keyAt(map, index));
            // Going through WriteValue lets the elements be records or further maps.
            WriteValue(kValueName, *type.element, type.at(map, index));
            AppendBytes<Tag>(_bytes, Tag::EndOfNode);
        }
        AppendBytes<Tag>(_bytes, Tag::EndOfArray);
        AppendBytes<Tag>(_bytes, Tag::EndOfNode);
    }

    void WriteFloats(std::string_view name, const std::string& typeName, std::initializer_list<float> components) {
        // Unlike a reference node, a struct node takes no number from _nodeCount.
        BeginEntry(Tag::StructNode, name);
        WriteType(typeName);
        for (const float component : components) {
            WriteNumber(Tag::Float, "", component);
        }
        AppendBytes<Tag>(_bytes, Tag::EndOfNode);
    }

    template <class Number>
    void WriteNumber(Tag tag, std::string_view name, Number value) {
        BeginEntry(tag, name);
        AppendBytes<Number>(_bytes, value);
    }

    void BeginReferenceNode(std::string_view name, const std::string& typeName) {
        BeginEntry(Tag::ReferenceNode, name);
        WriteType(typeName);
        // Nodes are numbered as they begin, so the root is 0 and a parent comes before its
        // children.
        AppendBytes<int32_t>(_bytes, _nodeCount++);
    }

    void BeginEntry(Tag tag, std::string_view name) {
        // The tag itself tells whether a name follows, so an unnamed entry has no empty string in
        // its place.
        AppendBytes<Tag>(_bytes, name.empty() ? Unnamed(tag) : tag);
        if (!name.empty()) {
            WriteString(name);
        }
    }

    void WriteType(const std::string& typeName) {
        // The size is taken before the insertion, so new names get 0, 1, 2 and so on; for a known
        // name emplace changes nothing and yields the earlier number.
        const auto [known, isNew] = _typeIds.emplace(typeName, static_cast<int32_t>(_typeIds.size()));
        AppendBytes<Tag>(_bytes, isNew ? Tag::TypeName : Tag::TypeId);
        AppendBytes<int32_t>(_bytes, known->second);
        if (isNew) {
            // "Platform.Vector3" is written as "Platform.Vector3, Platform". A name without a dot
            // serves whole as its own module.
            const std::string module = typeName.substr(0, typeName.find('.'));
            WriteString(typeName + ", " + module);
        }
    }

    void WriteString(std::string_view text) {
        constexpr uint8_t kTwoBytesEach = 1;
        const std::u16string characters = ToUtf16(text);
        AppendBytes<uint8_t>(_bytes, kTwoBytesEach);
        // Counts 16-bit units, not bytes: "Hi" takes 1 + 4 + 2 * 2 = 9 bytes in all.
        AppendBytes<int32_t>(_bytes, static_cast<int32_t>(characters.size()));
        for (const char16_t character : characters) {
            AppendBytes<char16_t>(_bytes, character);
        }
    }

    std::string _bytes;
    std::map<std::string, int32_t> _typeIds;
    int32_t _nodeCount = 0;
};

}  // namespace

// The pointer carries no type, so `self` must point to an object that `type` describes.
std::string Write(const Type& type, const void* self) {
    Writer writer;
    writer.WriteObject("", type, self);
    return writer.TakeBytes();
}

}  // namespace Platform::Archive
