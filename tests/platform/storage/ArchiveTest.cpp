/*
 * Pins down the saved format byte by byte and then feeds the reader damaged input. Small helpers
 * build the bytes: strings and numbers go into entries, entries into nodes, and RootOf closes the
 * whole, which Read turns into a Block. The first test compares against a complete file spelled
 * out by hand, and later ones cut, alter or invent files. Bad input must end in a
 * std::runtime_error, and Archive::Damaged also tells how many of the root's entries can still be
 * used.
 */
#include "platform/storage/Archive.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/fields/Fields.h"

namespace Saves {

using namespace Platform;

// Its two links to its own type let the tests build chains, cycles and records that are reached by
// many paths.
struct Record {
    static void Describe(Fields<Record>& fields) {
        fields.Add("_on", &Record::on);
        fields.Add("_next", &Record::next);
        fields.Add("_other", &Record::other);
    }

    bool on = false;
    std::unique_ptr<Record> next;
    std::unique_ptr<Record> other;
};

struct Block {
    static void Describe(Fields<Block>& fields) {
        fields.Add("_count", &Block::count);
        fields.Add("_volume", &Block::volume);
        fields.Add("_name", &Block::name);
        fields.Add("_record", &Block::record);
        fields.Add("_map", &Block::map);
        fields.Add("_at", &Block::at);
        fields.Add("_turn", &Block::turn);
        // Shown but not saved: the writing test sets it to 9 and no entry appears in the bytes,
        // and an entry of this name is passed over in reading.
        fields.Show("_unsaved", &Block::unsaved);
    }

    int count = 0;
    float volume = 0.f;
    std::string name;
    std::unique_ptr<Record> record;
    std::map<std::string, Record> map;
    Vector3 at;
    Quaternion turn;
    int unsaved = 0;
};

namespace {

// Takes pairs of digits with exactly one character between them, as it steps by three: "2B 01"
// gives two bytes.
std::string Hex(std::string_view digits) {
    std::string bytes;
    for (size_t index = 0; index < digits.size(); index += 3) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(index, 2)), nullptr, 16));
    }
    return bytes;
}

// Lowest byte first, and only for values below 256, since the other three bytes are fixed at zero:
// 7 gives 07 00 00 00.
std::string Int32(size_t small) {
    return static_cast<char>(small) + Hex("00 00 00");
}

// The length counts characters, not bytes, and each takes two bytes: "Fox" is 01, 03 00 00 00, 46
// 00 6F 00 78 00.
std::string Wide(std::string_view ascii) {
    std::string bytes = Hex("01") + Int32(ascii.size());
    for (const char character : ascii) {
        bytes += {character, '\0'};
    }
    return bytes;
}

// The one-byte form that the reader must accept too; it differs from Wide in its first byte and in
// the size of a character.
std::string Narrow(std::string_view ascii) {
    return Hex("00") + Int32(ascii.size()) + std::string(ascii);
}

// Must match the block in the first test value for value. A type's name is spelled out once beside
// a number, and later uses give the number alone, as the record under "Fox" does with 1. The text
// "é😀" has length 3 because the second character takes two UTF-16 units. The quaternion's first
// member, 4, is written last.
std::string HandWrittenFile() {
    // Used for both _record and the map's value, which are equal: on is true and both links are
    // empty.
    const std::string record =
        Hex("2B") + Wide("_on") + Hex("01") + Hex("2D") + Wide("_next") + Hex("2D") + Wide("_other") + Hex("05");
    // clang-format off
    return Hex("02 2F") + Int32(0) + Wide("Saves.Block, Saves") + Int32(0) +
        Hex("17") + Wide("_count") + Hex("FE FF FF FF") +
        Hex("1F") + Wide("_volume") + Hex("00 00 00 3F") +
        Hex("27") + Wide("_name") + Hex("01") + Int32(3) + Hex("E9 00 3D D8 00 DE") +
        Hex("01") + Wide("_record") + Hex("2F") + Int32(1) + Wide("Saves.Record, Saves") + Int32(1) + record +
        Hex("01") + Wide("_map") + Hex("2F") + Int32(2) + Wide("Platform.Map, Platform") + Int32(2) +
            Hex("01") + Wide("comparer") + Hex("2F") + Int32(3) + Wide("Platform.OrdinalComparer, Platform") + Int32(3) +
            Hex("05") +
            Hex("06 01 00 00 00 00 00 00 00") +
                Hex("04 2E") + Hex("27") + Wide("$k") + Wide("Fox") +
                Hex("01") + Wide("$v") + Hex("30") + Int32(1) + Int32(4) + record + Hex("05") +
            Hex("07 05") +
        Hex("03") + Wide("_at") + Hex("2F") + Int32(4) + Wide("Platform.Vector3, Platform") +
            Hex("20 00 00 80 3F 20 00 00 00 40 20 00 00 40 40 05") +
        Hex("03") + Wide("_turn") + Hex("2F") + Int32(5) + Wide("Platform.Quaternion, Platform") +
            Hex("20 00 00 80 3F 20 00 00 00 40 20 00 00 40 40 20 00 00 80 40 05") +
        Hex("05");
    // clang-format on
}

// The root here carries no type name, unlike the one written by hand, and must be read all the
// same.
std::string RootOf(const std::string& entries) {
    return Hex("02 2E") + Int32(0) + entries + Hex("05");
}

// Later entries can refer to the node by its id, so ids within one file should differ.
std::string Node(std::string_view name, size_t id, const std::string& entries) {
    return Hex("01") + Narrow(name) + Hex("2E") + Int32(id) + entries + Hex("05");
}

Block Read(std::string_view bytes) {
    Block block;
    Archive::Read(bytes, TypeOf<Block>(), &block);
    return block;
}

TEST(Archive, WritesAndReadsTheDocumentedBytes) {
    Block block{.count = -2, .volume = 0.5f, .name = "é😀", .at = {1, 2, 3}, .turn = {4, 1, 2, 3}, .unsaved = 9};
    block.record = std::make_unique<Record>(Record{.on = true});
    block.map["Fox"].on = true;
    EXPECT_EQ(Archive::Write(TypeOf<Block>(), &block), HandWrittenFile());

    const Block read = Read(HandWrittenFile());
    // Writing again what was read compares all the saved fields at once, without a comparison
    // operator for Block.
    EXPECT_EQ(Archive::Write(TypeOf<Block>(), &read), HandWrittenFile());
}

TEST(Archive, ReadsAnotherWritersOrderStringsAndReferences) {
    // Entries of unknown names and kinds have to be stepped over exactly, or the rest would be
    // misread. The _count of 99 inside _gone comes after the real one, so if it leaked out it
    // would replace the 3.
    const std::string unknown = Hex("29") + Narrow("_guid") + std::string(16, '\x05') + Hex("18") + Int32(7) +
                                Hex("08") + Int32(2) + Int32(1) + Hex("05 05") + Hex("33") + Narrow("outside") +
                                Node("_gone", 9, Hex("17") + Narrow("_count") + Int32(99)) + Hex("17") +
                                Narrow("_unsaved") + Int32(1);
    // The value is only a reference to node 1, the _record read earlier, and the map must still
    // end up with a record of its own whose on is true.
    const std::string sharedPair = Hex("04 2E 27") + Narrow("$k") + Narrow("Fox") + Hex("09") + Narrow("$v") + Int32(1);
    const Block block = Read(RootOf(Hex("2D") + Narrow("_name") + Node("_record", 1, Hex("2B") + Narrow("_on") + "\1") +
                                    Node("_map", 2, Hex("06") + Int32(1) + Int32(0) + sharedPair + Hex("05 07")) +
                                    Hex("17") + Narrow("_count") + Int32(3) + unknown));
    EXPECT_EQ(block.count, 3);
    EXPECT_TRUE(block.map.at("Fox").on);
    EXPECT_EQ(block.unsaved, 0);
}

TEST(Archive, TrustsNoCountLengthDepthOrReference) {
    // Each link holds the one before it twice: a million objects in a few hundred bytes.
    std::string doubling = Node("_gone", 1, "");
    // Only the last link is named _record and thus belongs to a field; the others wait under an
    // unknown name until they are referred to. Link 21 unfolds into 2^20 = 1,048,576 copies of the
    // first.
    for (size_t id = 2; id <= 21; ++id) {
        doubling += Node(id == 21 ? "_record" : "_gone", id,
                         Hex("09") + Narrow("_next") + Int32(id - 1) + Hex("09") + Narrow("_other") + Int32(id - 1));
    }
    // A reader that called itself for each level without a limit would run out of stack here.
    std::string deep;
    for (int depth = 0; depth < 100000; ++depth) {
        deep += "\x04\x2E";
    }
    const std::pair<const char*, std::string> cases[] = {
        {"huge string", Hex("27 01 FF FF FF 7F")},
        {"negative string", Hex("27 01 FF FF FF FF")},
        {"huge array", Node("_map", 1, Hex("06 FF FF FF FF FF FF FF 7F 07"))},
        {"huge primitive array", Hex("08 FF FF FF FF FF FF FF FF")},
        {"deep nesting", deep},
        {"dangling reference", Hex("09") + Narrow("_record") + Int32(42)},
        {"cycle", Node("_record", 1, Hex("09") + Narrow("_next") + Int32(1))},
        {"doubling references", doubling},
        {"wrong kind", Hex("27") + Narrow("_count") + Narrow("3")},
        {"number out of range", Hex("19") + Narrow("_count") + Hex("FF FF FF FF")},
        {"short vector", Hex("03") + Narrow("_at") + Hex("2E 20 00 00 00 00 05")},
    };
    // Running out of memory would not pass for a refusal, as std::bad_alloc is no
    // std::runtime_error.
    for (const auto& [name, entries] : cases) {
        EXPECT_THROW(Read(RootOf(entries)), std::runtime_error) << name;
    }
}

TEST(Archive, RefusesEveryTruncationAndSurvivesMutations) {
    const std::string file = HandWrittenFile();
    for (size_t size = 0; size < file.size(); ++size) {
        EXPECT_THROW(Read(file.substr(0, size)), std::runtime_error) << size;
    }

    // The fixed seed gives the same mutants on each run, so a failure can be repeated.
    RandomGenerator random(1);
    int refused = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string mutant = file;
        for (int change = 0; change <= round % 4; ++change) {
            // One to four bytes change per round. Odd rounds draw any value; even ones stay below
            // 0x34, which covers the kinds of entry used in these tests, so that one kind more
            // often turns into another.
            mutant[random.Next(static_cast<int>(file.size()))] = static_cast<char>(random.Next(round % 2 ? 256 : 0x34));
        }
        // A mutant may still read well, for instance when only a digit of a number changed. Any
        // other exception escapes and fails the test.
        try {
            Read(mutant);
        } catch (const std::runtime_error&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(Archive, DamageLeavesTheEntriesBeforeItReadable) {
    const std::string entries[] = {Hex("17") + Narrow("_count") + Int32(3),
                                   Hex("1F") + Narrow("_volume") + Hex("00 00 00 3F"),
                                   Hex("27") + Narrow("_name") + Narrow("ab")};
    const std::string file = RootOf(entries[0] + entries[1] + entries[2]);
    // An empty root without its closing byte: 6 bytes.
    const size_t header = RootOf("").size() - 1;
    for (size_t size = 0; size < file.size(); ++size) {
        // The entries that end within what is left, once the root's own start is there.
        size_t sound = 0;
        for (size_t end = header; const std::string& entry : entries) {
            end += entry.size();
            // The entries end at bytes 22, 39 and 57, so a cut to 30 leaves one sound. A cut to 57
            // leaves all three, yet is still damage, as the root is not closed.
            sound += size >= header && end <= size;
        }
        try {
            Read(file.substr(0, size));
            ADD_FAILURE() << "read whole when cut to " << size;
        } catch (const Archive::Damaged& damage) {
            EXPECT_EQ(damage.soundEntries, sound) << size;
        }
        Block block;
        // Reads just the entries counted as sound; the fields of the others keep their defaults.
        Archive::ReadLeading(file.substr(0, size), TypeOf<Block>(), &block, sound);
        EXPECT_EQ(block.count, sound >= 1 ? 3 : 0) << size;
        EXPECT_EQ(block.volume, sound >= 2 ? 0.5f : 0.f) << size;
        EXPECT_EQ(block.name, sound >= 3 ? "ab" : "") << size;
    }

    // A whole entry that holds the wrong kind of value is damage too, and nothing after it is trusted.
    const std::string wrongKind = RootOf(entries[0] + Hex("27") + Narrow("_volume") + Narrow("x") + entries[2]);
    try {
        Read(wrongKind);
        ADD_FAILURE() << "read a text as a number";
    } catch (const Archive::Damaged& damage) {
        EXPECT_EQ(damage.soundEntries, 1u);
    }
}

}  // namespace
}  // namespace Saves
