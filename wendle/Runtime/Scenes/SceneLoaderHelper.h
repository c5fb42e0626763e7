#pragma once

#include <string>

namespace Wendle {

/// Changes the scene behind the loading screen, which the first request makes. A request during a change is ignored.
class SceneLoaderHelper {
public:
    static void Load(int sceneBuildIndex);
    static void Load(const std::string& sceneName);

    /// Loads the active scene again.
    static void Reload();

private:
    static void LazyInit();
};

}  // namespace Wendle
