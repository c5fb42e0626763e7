/*
 * Holds two object trees for the run, the active scene's and the survivors', and drives the life
 * of their components. A component is enrolled, started by `RunStarts`, and from then on called by
 * each pass it uses. Destruction has two stages: components are ended and references expired at
 * once, while the memory moves to a list that `FreeDestroyed` empties later. That lets a callback
 * destroy its own component or object and still return into live memory. Since callbacks may
 * change the trees and lists being walked, the loops work on copies or indices and check each
 * reference again before using it.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/RunState.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

// Depth first: a child is tested before its own descendants, and those before the next sibling. An
// inactive child hides everything below it, and `parent` itself is not tested.
SceneObject* FindActive(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        if (child->activeSelf()) {
            if (SceneObject* found = child->name() == name ? child.get() : FindActive(*child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

int CountBelow(const SceneObject& parent) {
    int count = 0;
    for (const auto& child : parent.children()) {
        count += 1 + CountBelow(*child);
    }
    return count;
}

}  // namespace

struct World::State {
    Scene scene;
    Event<const Scene&, const Scene&> eventActiveSceneChanged;
    std::unique_ptr<SceneObject> sceneRoot = MakeRoot();
    std::unique_ptr<SceneObject> survivorRoot = MakeRoot();
    uint64_t hierarchyVersion = 0;

    std::vector<Ref<Component>> unstarted;
    // The batch `RunStarts` is walking. Components enrolled meanwhile go to `unstarted`, so this
    // list does not grow under the loop.
    std::vector<Ref<Component>> starting;
    // May still hold expired or disabled components; the next `RunPass` drops them.
    std::vector<Ref<Component>> passes[Component::kPassCount];
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;  ///< In order, since a component needs its object to the end.
};

World::State& World::state() {
    return RunState<State>::Get();
}

std::unique_ptr<SceneObject> World::MakeRoot() {
    auto root = std::make_unique<SceneObject>("");
    root->_isRoot = true;
    root->_isActive = true;
    return root;
}

const Scene& World::activeScene() {
    return state().scene;
}

Event<const Scene&, const Scene&>& World::eventActiveSceneChanged() {
    return state().eventActiveSceneChanged;
}

Ref<SceneObject> World::FindNamed(std::string_view name) {
    SceneObject* survivor = FindActive(survivorRoot(), name);
    return survivor ? survivor : FindActive(sceneRoot(), name);
}

SceneObject& World::sceneRoot() {
    return *state().sceneRoot;
}

SceneObject& World::survivorRoot() {
    return *state().survivorRoot;
}

int World::objectCount() {
    return CountBelow(sceneRoot()) + CountBelow(survivorRoot());
}

uint64_t World::hierarchyVersion() {
    return state().hierarchyVersion;
}

void World::NoteHierarchyChange() {
    ++state().hierarchyVersion;
}

void World::ChangeScene(Scene scene, std::unique_ptr<SceneObject> root) {
    root->_isRoot = true;
    // The new root and scene are both in place before activation is refreshed, so code that runs
    // on waking already finds the new scene through `World`.
    ReplaceRoot(state().sceneRoot, std::move(root));
    const Scene previous = std::exchange(state().scene, scene);
    sceneRoot().RefreshActivation();
    RunGuarded(nullptr, [&] { state().eventActiveSceneChanged.Raise(previous, scene); });
}

void World::ReplaceRoot(std::unique_ptr<SceneObject>& root, std::unique_ptr<SceneObject> successor) {
    // Runs while the old root is still installed, so ending callbacks can still reach their tree.
    EndComponents(*root);
    root->ExpireTree();
    state().destroyed.push_back(std::exchange(root, std::move(successor)));
    NoteHierarchyChange();
}

void World::Enrol(Component& component) {
    if (!component._hasStarted) {
        state().unstarted.push_back(&component);
        return;
    }
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        // The flag allows one entry per pass. A component switched off and on again between two
        // passes still has its old place and is not added twice.
        if (component._usesPass[pass] && !std::exchange(component._isInPass[pass], true)) {
            state().passes[pass].push_back(&component);
        }
    }
}

void World::RunStarts() {
    State& world = state();
    // Repeats until nothing is waiting, so a component created in an `OnStart` is itself started
    // within this call.
    while (!world.unstarted.empty()) {
        world.starting.swap(world.unstarted);
        // Expired references must go first, because the sort reads `_serial` through each one.
        std::erase(world.starting, nullptr);
        std::ranges::sort(world.starting, {}, [](const Ref<Component>& component) { return component->_serial; });
        for (const Ref<Component>& component : world.starting) {
            // Checked again here because an earlier `OnStart` in the batch may have destroyed or
            // disabled this one. The exchange also keeps a component enrolled twice from starting
            // twice.
            if (component && component->_isLive && !std::exchange(component->_hasStarted, true)) {
                // With `_hasStarted` now set, this call puts it in its passes rather than back in
                // `unstarted`.
                Enrol(*component);
                RunGuarded(component.get(), [&] { component->OnStart(); });
            }
        }
        world.starting.clear();
    }
}

void World::RunPass(Component::Pass pass, void (Component::*callback)()) {
    RunStarts();
    std::vector<Ref<Component>>& members = state().passes[pass];
    // Taken after the starts, so newly started components join this pass, while those enrolled by
    // its callbacks wait for the next. Indices are used because such an enrolment may reallocate
    // the list.
    const size_t count = members.size();
    size_t kept = 0;
    for (size_t index = 0; index < count; ++index) {
        Component* component = members[index].get();
        if (component && component->_isLive && component->_usesPass[pass]) {
            // Closes gaps while walking. If A B C has lost B, and C's callback enrols D, the list
            // reads A C C D with `kept` 2 and `count` 3; the final erase removes index 2 and
            // leaves A C D.
            members[kept++] = members[index];
            RunGuarded(component, [&] { (component->*callback)(); });
        } else if (component) {
            // Lets `Enrol` add it again if it comes back.
            component->_isInPass[pass] = false;
        }
    }
    members.erase(members.begin() + std::ptrdiff_t(kept), members.begin() + std::ptrdiff_t(count));
}

void World::RunPhysicsStep() {
    RunPass(Component::kPhysicsStep, &Component::OnPhysicsStep);
}

void World::RunFrame() {
    RunPass(Component::kFrame, &Component::OnFrame);
}

void World::RunLateFrame() {
    RunPass(Component::kLateFrame, &Component::OnLateFrame);
}

void World::DestroyAtEndOfFrame(Ref<Object> doomed) {
    state().doomed.push_back(doomed);
}

void World::RunDestructions() {
    std::vector<Ref<Object>>& doomed = state().doomed;
    // The size is read anew each time, so whatever a callback dooms during this loop is destroyed
    // in the same call.
    for (size_t index = 0; index < doomed.size(); ++index) {
        DestroyImmediate(doomed[index].As<SceneObject>());
        RunGuarded(nullptr, [&] { DestroyImmediate(doomed[index].As<Component>()); });
    }
    doomed.clear();
}

void World::EndComponents(SceneObject& tree) {
    // A callback may add to the tree, and what it adds must hear of its end too.
    while (true) {
        std::vector<Ref<Component>> ending = tree.GetComponentsInChildren<Component>(Search::All);
        std::erase_if(ending, [](const Ref<Component>& one) { return !one || one->_stage == Component::Stage::Ended; });
        if (ending.empty()) {
            return;
        }
        for (const Ref<Component>& component : ending) {
            // All are marked before the first callback runs. The steps below then go one at a time
            // over the whole batch, so every component has had its disabling step before any is
            // ended.
            component->_isDoomed = true;
        }
        for (const auto step : {&Component::EnableOrDisableIfDue, &Component::End}) {
            for (const Ref<Component>& component : ending) {
                if (component) {
                    (component.get()->*step)();
                }
            }
        }
    }
}

void World::DestroyNow(SceneObject& object) {
    const Ref<SceneObject> doomed = &object;
    EndComponents(object);
    // A callback may already have destroyed this object, which leaves the reference null. A root
    // has no parent, so its components end but it stays in place.
    if (doomed && object._parent) {
        object.ExpireTree();
        state().destroyed.push_back(object.Detach());
    }
}

void World::DestroyNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        throw std::logic_error(component.Path() + " goes only with its object; destroy the object");
    }
    const Ref<Component> doomed = &component;
    component._isDoomed = true;
    component.EnableOrDisableIfDue();
    component.End();
    // Null if a callback destroyed the component in the meantime; its owning pointer has then left
    // the list, and the search below would find nothing.
    if (doomed) {
        component.Expire();
        auto& components = component._object->_components;
        const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
        state().destroyed.push_back(std::move(*place));
        components.erase(place);
        NoteHierarchyChange();
    }
}

void World::FreeDestroyed() {
    for (std::unique_ptr<Object>& object : state().destroyed) {
        // `clear` alone promises no order of destruction, so each is freed here from front to
        // back.
        object.reset();
    }
    state().destroyed.clear();
}

template <class... Args>
void World::NotifyAll(void (Component::*callback)(Args...), Args... args) {
    // `FindAll` returns a separate list, so callbacks may change the tree. Components on inactive
    // objects are included as long as they have woken.
    for (const Ref<Component>& component : FindAll<Component>(Search::All)) {
        if (component && component->isAwake()) {
            RunGuarded(component.get(), [&] { (component.get()->*callback)(args...); });
        }
    }
}

void World::NotifyPause(bool isPaused) {
    NotifyAll(&Component::OnPause, isPaused);
}

void World::NotifyFocus(bool hasFocus) {
    NotifyAll(&Component::OnFocus, hasFocus);
}

void World::Quit() {
    NotifyAll(&Component::OnQuit);
    // Ending callbacks may create objects under the fresh roots. If a survivor's does, the count
    // is above 0 and another round ends those too.
    do {
        ReplaceRoot(state().sceneRoot, MakeRoot());
        ReplaceRoot(state().survivorRoot, MakeRoot());
    } while (objectCount() > 0);
}

}  // namespace Platform
