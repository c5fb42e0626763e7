#pragma once

// The names of an `enum class`, read off the compiler. Values from 0 to 63 are found; an enumeration with larger ones
// says so beside its declaration: `constexpr int EnumLimit(AdsPlacement) { return 900; }`.

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

struct EnumName {
    std::string_view name;
    int value;
};

template <auto Value>
constexpr const char* SignatureNaming() {
    return __PRETTY_FUNCTION__;
}

/// Picks the members' names out of the signatures made for the values 0, 1, 2 and so on.
std::vector<EnumName> ParseEnumSignatures(std::span<const char* const> signatures);

template <class Enum>
constexpr int EnumLimit(Enum) {
    return 64;
}

template <class Enum>
std::span<const EnumName> EnumNames() {
    static const std::vector<EnumName> names = []<int... Values>(std::integer_sequence<int, Values...>) {
        constexpr const char* signatures[] = {SignatureNaming<static_cast<Enum>(Values)>()...};
        return ParseEnumSignatures(signatures);
    }
    (std::make_integer_sequence<int, EnumLimit(Enum{})>{});
    return names;
}

/// Empty for a value that is no member.
std::string_view NameIn(std::span<const EnumName> names, int value);

template <class Enum>
std::string_view NameOf(Enum value) {
    return NameIn(EnumNames<Enum>(), static_cast<int>(value));
}

}  // namespace Platform
