#pragma once

#include "platform/assets/Template.h"
#include "platform/math/Bounds.h"

namespace Wendle::ExtensionsSceneObject {

/// A new instance of a template, or a copy of an object or of a component with its object. `where` is nothing; a parent
/// (and whether the world position stays); or a position and a rotation (and a parent).
///
///     Ref<SceneObject> effect = Create(_vfx, position, rotation);
///     Ref<Player> player = Create<Player>(_playerTemplate);
template <class T = Platform::SceneObject>
Platform::Ref<T> Create(Platform::Ref<Platform::Template> original, const auto&... where) {
    if constexpr (std::is_same_v<T, Platform::SceneObject>) {
        return Platform::Instantiate(original, Platform::Placement(where...));
    } else {
        return Platform::Instantiate<T>(original, Platform::Placement(where...));
    }
}

template <class T>
requires(!std::is_same_v<T, Platform::Template>) Platform::Ref<T> Create(Platform::Ref<T> original,
                                                                         const auto&... where) {
    if constexpr (std::is_same_v<T, Platform::SceneObject>) {
        return Platform::Instantiate(*original, Platform::Placement(where...));
    } else {
        return Create(original->sceneObject(), where...)->template GetComponent<T>();
    }
}

/// Destroys the first component of that class, if there is one.
template <class T>
void RemoveComponent(Platform::Ref<Platform::SceneObject> object) {
    Platform::Destroy(Platform::Ref<Platform::Component>(object->GetComponent<T>()));
}

// Each goes from the last child to the first.
void DestroyChildren(Platform::Ref<Platform::SceneObject> object);
void DestroyChildrenImmediate(Platform::Ref<Platform::SceneObject> object);
void SetActiveChildren(Platform::Ref<Platform::SceneObject> object, bool active);

/// Passes over inactive children.
void SetLayerRecursively(Platform::Ref<Platform::SceneObject> object, int layer);

/// The box around every renderer on the object and its active children; of no size, at the origin, when there is none.
Platform::Bounds GetRendererBounds(Platform::Ref<Platform::SceneObject> object);

}  // namespace Wendle::ExtensionsSceneObject
