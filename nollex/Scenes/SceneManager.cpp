#include "nollex/Scenes/SceneManager.h"

#include "platform/assets/SceneLoad.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"

namespace Nollex {

using namespace Platform;

const Registration<SceneManager> kRegistration;

void SceneManager::Describe(Fields<SceneManager>& fields) {
    fields.Show("oldScene", &SceneManager::oldScene);
    fields.Show("currentScene", &SceneManager::currentScene);
    fields.Show("isChangeScene", &SceneManager::isChangeScene);
}

void SceneManager::ChangeScene(std::string scene) {
    isChangeScene = true;
    oldScene = std::exchange(currentScene, scene);
    Load(scene).Forget();
}

void SceneManager::BackScene() {
    ChangeScene(oldScene == currentScene ? kFirstScene : oldScene);
}

void SceneManager::ReloadScene() {
    Load(currentScene).Forget();
}

Flow<> SceneManager::Load(std::string scene) {
    const SceneLoad load = SceneLoad::Start(scene);
    while (!load.isDone() || load.progress() < 1.f) {
        co_await NextPhysicsStep();
    }
    isChangeScene = false;
}

}  // namespace Nollex
