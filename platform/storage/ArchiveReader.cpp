/*
 * Parses the bytes into a tree of entries, then walks that tree beside a type's field table and
 * stores what it finds in the object. `Read` and `ReadLeading` both go through `ParseRoot` and a
 * `Binder`, which first indexes the nodes by id so that references can be followed. Its reading
 * methods call each other down the tree under two limits, the nesting depth and a shared budget of
 * work. A mismatch on the way surfaces as `Damaged`, with the number of root entries set whole
 * before it.
 */
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/fields/FieldData.h"
#include "platform/math/Rotation.h"
#include "platform/storage/Archive.h"
#include "platform/storage/private/ArchiveFormat.h"

namespace Platform::Archive {
namespace {

using Kind = ValueType::Kind;

/// References let a small file describe a huge tree. An honest one never comes near this much work for each byte.
constexpr size_t kWorkPerByte = 8;

void Require(bool condition, const Entry& entry) {
    if (!condition) {
        throw std::runtime_error("the entry \"" + entry.name + "\" does not hold what its field does");
    }
}

const Entry& Expect(const Entry& entry, Entry::Kind kind) {
    Require(entry.kind == kind, entry);
    return entry;
}

const Entry& Child(const Entry& node, std::string_view name) {
    const auto found = std::ranges::find(node.children, name, &Entry::name);
    Require(found != node.children.end(), node);
    return *found;
}

// An integer is accepted for a real field, so 3 reads as 3.0, but a real is refused where an
// integer is due.
double RealOf(const Entry& entry) {
    return entry.kind == Entry::Kind::Integer ? static_cast<double>(entry.integer)
                                              : Expect(entry, Entry::Kind::Real).real;
}

/// Sets described objects from a tree of entries. An object that two entries refer to becomes two equal objects.
class Binder {
public:
    // The index points into `root`, which must therefore outlive the binder. The budget grows with
    // the data: 100 bytes allow 800 units of work.
    Binder(const Entry& root, size_t byteCount, std::vector<std::string>* strays = nullptr)
        : _workLeft(byteCount * kWorkPerByte), _strays(strays) {
        IndexNodes(root);
    }

    void ReadObject(const Entry& entry, const Type& type, void* self, int depth) {
        // References can form a cycle, which this stops before it exhausts the stack.
        Require(depth <= kDeepestNesting, entry);
        for (const Entry& child : Open(entry).children) {
            ReadField(child, type, self, depth);
        }
    }

    /// The root's first `count` entries, saying which one is damaged.
    void ReadLeading(const Entry& root, const Type& type, void* self, size_t count) {
        size_t index = 0;
        try {
            const std::vector<Entry>& entries = Open(root).children;
            // `index` is the number of entries done: if the third one fails, it is 2 and the first
            // two are whole, while the third may be partly set.
            for (; index < std::min(count, entries.size()); ++index) {
                ReadField(entries[index], type, self, 0);
            }
        } catch (const std::runtime_error& failure) {
            throw Damaged(failure.what(), index);
        }
    }

private:
    void ReadField(const Entry& entry, const Type& type, void* self, int depth) {
        if (const Field* field = type.FindField(entry.name); field && field->isStored) {
            ReadValue(entry, *field->valueType, field->In(self), depth + 1);
        } else if (_strays) {
            _strays->push_back(entry.name);
        }
    }

    void IndexNodes(const Entry& entry) {
        // Nodes with a negative number are left out, so no reference finds them. If an id occurs
        // twice, the first node keeps it.
        if (entry.kind == Entry::Kind::Node && entry.integer >= 0) {
            _nodes.emplace(entry.integer, &entry);
        }
        for (const Entry& child : entry.children) {
            IndexNodes(child);
        }
    }

    void ReadValue(const Entry& entry, const ValueType& type, void* value, int depth) {
        // Null leaves the field as it was: a map is not reset and an owned object is not replaced.
        if (entry.kind == Entry::Kind::Null) {
            return;
        }
        switch (type.kind) {
            case Kind::Bool:
                return Store(value, Expect(entry, Entry::Kind::Bool).integer != 0);
            case Kind::Int:
                // Refused rather than wrapped: 3000000000 does not fit a 32-bit `int`.
                Require(std::in_range<int>(entry.integer), entry);
                return Store(value, static_cast<int>(Expect(entry, Entry::Kind::Integer).integer));
            case Kind::Int64:
                return Store(value, Expect(entry, Entry::Kind::Integer).integer);
            case Kind::Float:
                return Store(value, static_cast<float>(RealOf(entry)));
            case Kind::Double:
                return Store(value, RealOf(entry));
            case Kind::String:
                return Store(value, TextOf(entry));
            case Kind::Vector3:
                return Store(value, Vector3(Component(entry, 0), Component(entry, 1), Component(entry, 2)));
            case Kind::Rotation:  // The constructor takes w first.
                return Store(value, Quaternion(Component(entry, 3), Component(entry, 0), Component(entry, 1),
                                               Component(entry, 2)));
            case Kind::Map:
                return ReadMap(entry, type, value, depth);
            case Kind::Owned:
                // A new object takes the old one's place, so fields the data lacks hold what
                // `Create` gave them. It is then read like a `Record`.
                type.set(value, type.type().Create());
                Require(type.get(value) != nullptr, entry);
                [[fallthrough]];
            case Kind::Record:
                return ReadObject(entry, type.type(), type.get(value), depth);
            default:
                Require(false, entry);
        }
    }

    void ReadMap(const Entry& entry, const ValueType& type, void* map, int depth) {
        type.reset(map, 0);
        for (const Entry& child : Open(entry).children) {
            if (child.kind != Entry::Kind::Array) {
                continue;
            }
            for (const Entry& item : child.children) {
                const Entry& pair = Open(item);
                // The value is read straight into its slot. `depth` is passed on unchanged, since
                // the field's type bounds how deep maps nest; it grows in `ReadField`.
                ReadValue(Child(pair, kValueName), *type.element, type.insert(map, TextOf(Child(pair, kKeyName))),
                          depth);
            }
        }
    }

    static float Component(const Entry& entry, size_t index) {
        Require(index < Expect(entry, Entry::Kind::Node).children.size(), entry);
        return static_cast<float>(RealOf(entry.children[index]));
    }

    const std::string& TextOf(const Entry& entry) {
        // Text counts as work too, since a node referred to many times has its text copied each
        // time.
        Spend(entry.text.size());
        return Expect(entry, Entry::Kind::Text).text;
    }

    /// The node that an entry is, or refers to.
    const Entry& Open(const Entry& entry) {
        // An id that is not found leaves the reference itself, which `Expect` then refuses as it
        // is no node.
        const auto target = entry.kind == Entry::Kind::Reference ? _nodes.find(entry.integer) : _nodes.end();
        const Entry& node = Expect(target == _nodes.end() ? entry : *target->second, Entry::Kind::Node);
        // The 1 makes an empty node cost something as well. In a chain of four nodes, each
        // referring ten times to the next, the last is opened 1000 times and paid for each time.
        Spend(1 + node.children.size());
        return node;
    }

    void Spend(size_t work) {
        // Compared before subtracting, since the unsigned budget would wrap below zero.
        if (work > _workLeft) {
            throw std::runtime_error("the references describe far more than the data holds");
        }
        _workLeft -= work;
    }

    std::map<int64_t, const Entry*> _nodes;  ///< By id.
    size_t _workLeft;
    std::vector<std::string>* _strays;  ///< Given the names of the entries skipped, when there is one.
};

/// The root, with the entries before any damage in them, which `damage` then describes.
Entry ParseRoot(std::string_view bytes, std::string& damage) {
    try {
        return ParseEntry(bytes, damage);
    } catch (const std::runtime_error& failure) {
        throw Damaged(failure.what(), 0);
    }
}

}  // namespace

void Read(std::string_view bytes, const Type& type, void* self, std::vector<std::string>* strays) {
    std::string damage;
    const Entry root = ParseRoot(bytes, damage);
    // The sound entries are set before the damage is reported. If one of them does not fit its
    // field, that error is thrown instead, with its own smaller count.
    Binder(root, bytes.size(), strays).ReadLeading(root, type, self, root.children.size());
    if (!damage.empty()) {
        throw Damaged(damage, root.children.size());
    }
}

void ReadLeading(std::string_view bytes, const Type& type, void* self, size_t count) {
    if (count == 0) {
        return;  // Not even the root's start need be whole.
    }
    std::string damage;
    // `damage` goes unused, as the caller asks only for entries that came before it.
    const Entry root = ParseRoot(bytes, damage);
    Binder(root, bytes.size()).ReadLeading(root, type, self, count);
}

}  // namespace Platform::Archive
