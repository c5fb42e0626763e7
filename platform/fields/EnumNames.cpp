/*
 * Turns compiler signatures, one for each value counted from 0, into a table of an enumeration's
 * members, and finds a value's name there by linear search.
 */
#include "platform/fields/EnumNames.h"

#include <cctype>

namespace Platform {

std::vector<EnumName> ParseEnumSignatures(std::span<const char* const> signatures) {
    std::vector<EnumName> names;
    int value = 0;
    for (std::string_view name : signatures) {
        // A member ends in "= Game::Kind::Member]", any other value in "= (Game::Kind)7]".
        name.remove_suffix(1);
        name.remove_prefix(name.find_last_of(":) ") + 1);
        // `(Game::Kind)7]` is cut down to `7`, and no member's name can start with a digit.
        if (!std::isdigit(static_cast<unsigned char>(name.front()))) {
            names.push_back({name, value});
        }
        ++value;
    }
    return names;
}

std::string_view NameIn(std::span<const EnumName> names, int value) {
    for (const EnumName& member : names) {
        if (member.value == value) {
            return member.name;
        }
    }
    return {};
}

}  // namespace Platform
