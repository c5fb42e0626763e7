/*
 * Makes the loading screen on first use and passes requests on to it. Every path goes through
 * `LazyInit` before it touches `SceneLoader::instance()`; `Reload` gets there through `Load`.
 */
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"

#include "platform/assets/Template.h"
#include "platform/core/RunState.h"
#include "platform/scene/World.h"
#include "wendle/Runtime/Core/WFactory.h"
#include "wendle/Runtime/Scenes/SceneLoader.h"

namespace Wendle {

using namespace Platform;

void SceneLoaderHelper::Load(int sceneBuildIndex) {
    LazyInit();
    SceneLoader::instance()->Load(sceneBuildIndex);
}

void SceneLoaderHelper::Load(const std::string& sceneName) {
    LazyInit();
    SceneLoader::instance()->Load(sceneName);
}

void SceneLoaderHelper::Reload() {
    Load(World::activeScene().buildIndex);
}

void SceneLoaderHelper::LazyInit() {
    bool& isInitialized = RunState<bool, SceneLoaderHelper>::Get();
    if (!isInitialized) {
        Instantiate(WFactory::sceneLoaderTemplate());
        // Set only after the template is made, so a throw there leaves the next request to try
        // again.
        isInitialized = true;
    }
}

}  // namespace Wendle
