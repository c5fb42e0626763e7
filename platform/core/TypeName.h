#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// A class's namespace, a dot and its name, as files spell it: "Game.DataSettings".
std::string QualifiedName(const std::type_info& type);

/// The same without the namespace: "DataSettings".
std::string ShortName(const std::type_info& type);

}  // namespace Platform
