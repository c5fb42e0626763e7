/*
 * Asks SDL for folders and returns them as strings, with a failure turned into an exception that
 * carries SDL's own error.
 */
#include "platform/host/SystemFolders.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

// Takes ownership of `folder`, which SDL allocated. The result is copied before `owned` frees it
// with `SDL_free`, as plain `delete` must not.
std::string Take(char* folder, const std::string& purpose) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(folder, SDL_free);
    if (!owned) {
        throw std::runtime_error("cannot find " + purpose + " (" + SDL_GetError() + ")");
    }
    return owned.get();
}

}  // namespace

std::string ProgramFolder() {
    return Take(SDL_GetBasePath(), "the program's folder");
}

std::string UserDataFolder() {
    return Take(SDL_GetPrefPath("", "Sevenfold"), "a folder for saves");
}

}  // namespace Platform
