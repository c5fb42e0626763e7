/*
 * Turns the names in a tree's data into its objects and components. `Resolve` and
 * `ResolveCallTarget` hand the path to `Find`, which walks it step by step from the asker; only a
 * first step that is a plain name searches the whole tree, through `Nearest`. `SetAsker` must come
 * before either, with an object of the tree under `_root`, since the search and its error messages
 * start from it.
 */
#include "platform/assets/private/ObjectFinder.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "platform/assets/private/AssetLibrary.h"
#include "platform/core/TypeName.h"

namespace Platform {

void ObjectFinder::Resolve(const Data& name, const ValueType& type, void* reference) {
    if (type.refersToAsset) {
        AssetLibrary::current().Resolve(name, type, reference);
        return;
    }
    // "Name#2" is the object's second component of the wanted class.
    const size_t hash = name.AsText().find('#');
    // For `Door#2` each fitting component is set into the reference in turn, the second
    // overwriting the first, until `wanted` falls from 2 to 0.
    int wanted = hash == std::string::npos ? 1 : std::atoi(name.text.c_str() + hash + 1);
    SceneObject& object = Find(name, std::string_view(name.text).substr(0, hash));
    if (type.set(reference, static_cast<Object*>(&object))) {
        return;
    }
    for (const auto& component : object.components()) {
        if (type.set(reference, static_cast<Object*>(component.get())) && --wanted == 0) {
            return;
        }
    }
    name.Fail(fmt::format("{} has no {}", object.Path(), ShortName(*type.info)));
}

Object& ObjectFinder::ResolveCallTarget(const Data& name, const Type& type) {
    SceneObject& object = Find(name, name.AsText());
    if (type.info() == typeid(SceneObject)) {
        return object;
    }
    for (const auto& component : object.components()) {
        // The class must be the very same; a derived one does not count.
        if (Type::Find(typeid(*component)) == &type) {
            return *component;
        }
    }
    name.Fail(fmt::format("{} has no {}", object.Path(), type.name()));
}

void ObjectFinder::Index(SceneObject& object) {
    // The keys are views of the names, so no object may be renamed or destroyed while the finder
    // is in use.
    _byName[object.name()].push_back(&object);
    for (const auto& child : object.children()) {
        Index(*child);
    }
}

SceneObject& ObjectFinder::Find(const Data& name, std::string_view path) {
    SceneObject* found = _asker;
    // For `A/B` the first round cuts off `A` and leaves `B`, and the second leaves nothing and
    // ends the loop. A step that finds nothing ends it early.
    for (bool isFirst = true; found && (isFirst || !path.empty()); isFirst = false) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        found = step == "."    ? found
                : step == ".." ? found->parent()
                : isFirst      ? Nearest(name, step)
                               : found->FindChild(step).get();
    }
    if (!found) {
        name.Fail(fmt::format("there is no object {} as seen from {}", name.text, _asker->Path()));
    }
    return *found;
}

SceneObject* ObjectFinder::Nearest(const Data& name, std::string_view first) {
    if (_byName.empty()) {
        Index(_root);
    }
    std::vector<const SceneObject*> line;
    for (const SceneObject* above = _asker; above; above = above->parent()) {
        line.push_back(above);
    }
    SceneObject* nearest = nullptr;
    std::pair<std::ptrdiff_t, int> least{std::numeric_limits<int>::max(), 0};
    bool isTied = false;
    for (SceneObject* candidate : _byName[first]) {
        int down = 0;
        const SceneObject* common = candidate;
        for (; std::ranges::find(line, common) == line.end(); common = common->parent()) {
            ++down;
        }
        // Steps up from the asker count first, then steps down. Seen from `Root/Panel/Button`,
        // `Root/Panel/Box/Icon` is {1, 2} and beats `Root/Icon` at {2, 1}.
        const std::pair distance{std::ranges::find(line, common) - line.begin(), down};
        if (distance <= least) {
            // A strictly nearer candidate clears an earlier tie.
            isTied = distance == least;
            least = distance;
            nearest = candidate;
        }
    }
    if (isTied) {
        name.Fail(fmt::format("two objects named {} are equally near {}; give a longer path", first, _asker->Path()));
    }
    return nearest;
}

}  // namespace Platform
