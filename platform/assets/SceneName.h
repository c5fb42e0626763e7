#pragma once

#include <string>

#include "platform/fields/Data.h"

namespace Platform {

/// A field that names a scene, as a data file writes it: `MiniGame_EasyObby` for `Scenes/MiniGame_EasyObby.yaml`.
///
///     fields.Add("_sceneName", &MiniGameConfig::_sceneName);   // SceneName _sceneName;
///
/// A name whose file is missing is a mistake of the file that writes it, and fails there, with its line, not later
/// when the scene is loaded. Empty when the file leaves it out.
struct SceneName {
    std::string name;

    static SceneName FromData(const Data& data);
    Data ToData() const;
};

}  // namespace Platform
