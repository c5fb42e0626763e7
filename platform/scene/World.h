#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

struct Scene {
    std::string name;
    int buildIndex = -1;  ///< Its place in the engine settings' list of scenes.
};

/// Every object there is: those of the active scene, and the survivors of scene changes.
///
///     Ref<Ball> ball = World::Find<Ball>();   // Once, when waking: it walks the whole tree.
class World {
public:
    static const Scene& activeScene();

    /// Raised with the previous and the new scene, once the new one has woken.
    static Event<const Scene&, const Scene&>& eventActiveSceneChanged();

    /// The first `T` among the survivors, else in the scene. It walks the whole tree.
    template <class T>
    static Ref<T> Find(Search search = Search::Active) {
        const Ref<T> survivor = survivorRoot().GetComponentInChildren<T>(search);
        return survivor ? survivor : sceneRoot().GetComponentInChildren<T>(search);
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        survivorRoot().Collect(search, found);
        sceneRoot().Collect(search, found);
        return found;
    }

    /// The first active object of that name.
    static Ref<SceneObject> FindNamed(std::string_view name);

    /// The unseen objects whose children are the top objects.
    static SceneObject& sceneRoot();
    static SceneObject& survivorRoot();

    static int objectCount();

    /// Changes whenever an object is added, moved in the tree, switched on or off, or destroyed, and whenever a
    /// component is added or destroyed.
    static uint64_t hierarchyVersion();

    // For the engine.

    /// Destroys the active scene, and makes the children of `root` the new one.
    static void ChangeScene(Scene scene, std::unique_ptr<SceneObject> root);
    static void RunStarts();
    static void RunPhysicsStep();
    static void RunFrame();
    static void RunLateFrame();

    /// Carries out the deferred destructions. Their memory waits for `FreeDestroyed`.
    static void RunDestructions();
    static void FreeDestroyed();
    static void NotifyPause(bool isPaused);
    static void NotifyFocus(bool hasFocus);

    /// Everything hears the notice; then the scene is destroyed, then the survivors.
    static void Quit();

    // For `Destroy` and `DestroyImmediate`.

    static void DestroyAtEndOfFrame(Ref<Object> doomed);
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct State;

    static State& state();
    static std::unique_ptr<SceneObject> MakeRoot();
    static void NoteHierarchyChange();
    static void Enrol(Component& component);
    static void RunPass(Component::Pass pass, void (Component::*callback)());
    static void EndComponents(SceneObject& tree);
    static void ReplaceRoot(std::unique_ptr<SceneObject>& root, std::unique_ptr<SceneObject> successor);

    template <class... Args>
    static void NotifyAll(void (Component::*callback)(Args...), Args... args);
};

}  // namespace Platform
