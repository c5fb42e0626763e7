#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// The loading of `Scenes/<name>.yaml`, which replaces the active scene. Copies of it name the same load.
///
///     SceneLoad load = SceneLoad::Start("Game");
///     load.SetAllowActivation(false);     // It stops at 0.9 until this is set again.
///
/// The scene is built at the start of the next frame, and becomes the active one a frame later at the earliest.
/// When its file is wrong that is logged, the load is done, and the active scene stays.
class SceneLoad {
public:
    /// Each throws when there is no such scene.
    static SceneLoad Start(const std::string& name);
    static SceneLoad Start(int buildIndex);

    /// From 0 to 1.
    float progress() const;
    bool isDone() const;
    void SetAllowActivation(bool isAllowed);

    // For the engine.

    /// A scene's place in this list is its build index. One that is not listed is added when it is first loaded.
    static void SetSceneList(std::vector<std::string> names);

    /// Builds and activates at once. Throws when the file is missing or wrong.
    static void LoadNow(const std::string& name);
    static void RunPending();

private:
    struct Progress;
    struct Loads;

    std::shared_ptr<Progress> _progress;
};

}  // namespace Platform
