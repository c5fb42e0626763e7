#pragma once

#include <string>

namespace Platform {

/// The folder that the running program lies in. Both end with a separator, and throw when the system will not say.
std::string ProgramFolder();

/// The user's own folder for this game's saves, which is made if it is missing.
std::string UserDataFolder();

}  // namespace Platform
