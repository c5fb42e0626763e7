/*
 * Reads and writes a scene's name as a data value, checking on reading that the scene exists.
 */
#include "platform/assets/SceneName.h"

#include <fmt/core.h>

#include "platform/assets/private/AssetLibrary.h"

namespace Platform {

SceneName SceneName::FromData(const Data& data) {
    if (data.isNull()) {
        return {};
    }
    SceneName scene{data.AsText()};
    // Only existence is checked; mistakes inside the scene file show when it is built.
    if (!AssetLibrary::current().Exists("Scenes/" + scene.name)) {
        data.Fail(fmt::format("there is no scene {}: Scenes/{}.yaml is missing; name one of the files in Scenes/",
                              scene.name, scene.name));
    }
    return scene;
}

Data SceneName::ToData() const {
    return name.empty() ? Data{} : Data::Text(name);
}

}  // namespace Platform
