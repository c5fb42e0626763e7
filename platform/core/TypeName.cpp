/*
 * Turns a compiler's type name into the dotted spelling, and cuts the namespace off for the short
 * form.
 */
#include "platform/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Platform {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string QualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    // Demangling gives null when it fails; the raw name then stands in.
    std::string name = demangled ? demangled.get() : type.name();
    // Must come before the dots go in, or this pattern would no longer match.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string ShortName(const std::type_info& type) {
    const std::string name = QualifiedName(type);
    // Searches back from the first '<', so dots in template arguments do not count:
    // "Game.Box<Game.Item>" gives "Box<Game.Item>".
    const size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace Platform
