#pragma once

#include "nollex/BaseInstance.h"
#include "platform/flow/Flow.h"

namespace Nollex {

/// Changes scenes with nothing in between, and remembers the one before. A scene that cannot be loaded is an error in
/// the log, and nothing changes.
///
///     SceneManager::INSTANCE()->ChangeScene("Game");
class SceneManager final : public BaseInstance<SceneManager> {
public:
    static void Describe(Platform::Fields<SceneManager>& fields);

    void ChangeScene(std::string scene);
    void BackScene();
    void ReloadScene();

    std::string oldScene = kFirstScene;
    std::string currentScene = kFirstScene;
    bool isChangeScene = false;  ///< From `ChangeScene` until its load is done.

private:
    static constexpr const char* kFirstScene = "Splash";

    void OnWake() override { sceneObject()->KeepAcrossScenes(); }
    Platform::Flow<> Load(std::string scene);
};

}  // namespace Nollex
