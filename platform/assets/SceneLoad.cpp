/*
 * Replaces the active scene in steps spread over frames. `Start` checks that the file exists and
 * queues a `Progress`, which the caller's `SceneLoad` shares. `RunPending` works on the front of
 * that queue only, building the tree in one call and activating it in a later one. `LoadNow` does
 * both at once and passes the queue by.
 */
#include "platform/assets/SceneLoad.h"

#include <algorithm>

#include "platform/assets/private/AssetLibrary.h"
#include "platform/assets/private/TreeBuilder.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

constexpr float kProgressWhenBuilt = 0.9f;

struct SceneList {
    std::vector<std::string> names;
};

Data FileOf(const std::string& sceneName) {
    return Data::Text("Scenes/" + sceneName);
}

// The file is checked first, so a missing scene gets no place in the list. With two names listed,
// a new one gets index 2.
Scene SceneNamed(const std::string& name) {
    AssetLibrary::current().Require(FileOf(name));
    std::vector<std::string>& names = RunState<SceneList>::Get().names;
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) {
        names.push_back(name);
    }
    return {name, static_cast<int>(index)};
}

std::unique_ptr<SceneObject> Build(const Scene& scene) {
    const Data file = FileOf(scene.name);
    std::unique_ptr<SceneObject> root = BuildTree(file);
    // One component passes, a second one fails, and so does an inactive root.
    if (root->components().size() > 1 || !root->activeSelf()) {
        AssetLibrary::current().Document(file).Fail("a scene is a list of `children:`; put components on one of those");
    }
    return root;
}

}  // namespace

struct SceneLoad::Progress {
    Scene scene;
    int64_t startFrame = Clock::frame();
    std::unique_ptr<SceneObject> root;  ///< From when it is built until it is activated.
    bool allowsActivation = true;
    bool isDone = false;
};

struct SceneLoad::Loads {
    std::vector<std::shared_ptr<Progress>> pending;
};

SceneLoad SceneLoad::Start(const std::string& name) {
    SceneLoad load;
    load._progress = std::make_shared<Progress>(SceneNamed(name));
    RunState<Loads>::Get().pending.push_back(load._progress);
    return load;
}

SceneLoad SceneLoad::Start(int buildIndex) {
    const std::vector<std::string>& names = RunState<SceneList>::Get().names;
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) {
        throw std::out_of_range(fmt::format("no scene has build index {}; there are {}", buildIndex, names.size()));
    }
    return Start(std::string(names[buildIndex]));
}

float SceneLoad::progress() const {
    // `isDone` is asked first because activation moves `root` out, which would otherwise read as 0
    // again.
    return isDone() ? 1.f : _progress->root ? kProgressWhenBuilt : 0.f;
}

bool SceneLoad::isDone() const {
    return _progress->isDone;
}

void SceneLoad::SetAllowActivation(bool isAllowed) {
    _progress->allowsActivation = isAllowed;
}

void SceneLoad::SetSceneList(std::vector<std::string> names) {
    RunState<SceneList>::Get().names = std::move(names);
}

void SceneLoad::LoadNow(const std::string& name) {
    const Scene scene = SceneNamed(name);
    // `Build` runs before the change, so a wrong file throws while the active scene is still in
    // place.
    World::ChangeScene(scene, Build(scene));
}

// Does at most one step per call. A load that may not activate stays in front and holds up those
// behind it.
void SceneLoad::RunPending() {
    auto& pending = RunState<Loads>::Get().pending;
    if (pending.empty() || pending.front()->startFrame == Clock::frame()) {
        return;
    }
    // A copy of the pointer, in case code run below calls `Start`, which can move the queue's
    // elements.
    const std::shared_ptr<Progress> load = pending.front();
    if (!load->root) {
        load->isDone = !RunGuarded(nullptr, [&] { load->root = Build(load->scene); });
    } else if (load->allowsActivation) {
        World::ChangeScene(load->scene, std::move(load->root));
        load->isDone = true;
    }
    if (load->isDone) {
        pending.erase(pending.begin());
    }
}

}  // namespace Platform
