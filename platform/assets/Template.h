#pragma once

#include "platform/assets/Asset.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A stored tree of objects, from which copies are made. docs/data-files.md describes its file.
class Template final : public Asset {
public:
    /// For reading only. Nothing in it ever wakes.
    const SceneObject& root() const { return *_root; }

private:
    friend class AssetLibrary;

    std::unique_ptr<SceneObject> _root;
};

/// Where a new copy goes.
struct Placement {
    /// At the top of the active scene, or under a parent, with the original's local pose (or, if asked, its world
    /// pose).
    Placement(Ref<Transform> parent = {}, bool keepsWorldPose = false)
        : parent(parent), keepsWorldPose(keepsWorldPose) {}

    /// At a pose in the world.
    Placement(const Vector3& position, const Quaternion& rotation, Ref<Transform> parent = {})
        : parent(parent), hasPose(true), position(position), rotation(rotation) {}

    Ref<Transform> parent;
    bool keepsWorldPose = false;
    bool hasPose = false;
    Vector3 position;
    Quaternion rotation;
};

/// Copies a template, or an object in the world, and wakes the copy once it is whole and in its place.
///
///     Instantiate(_effect, {position, rotation});
///     Ref<View> view = Instantiate<View>(_screen, transform());
Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement = {});

inline Ref<SceneObject> Instantiate(Ref<Template> original, const Placement& placement = {}) {
    return Instantiate(original->root(), placement);
}

[[noreturn]] void ThrowMissingComponent(const Template& original, const std::type_info& component);

/// The same, for the copy's component of that class. Throws, and makes nothing, when the template's root has none.
template <class T>
Ref<T> Instantiate(Ref<Template> original, const Placement& placement = {}) {
    if (!original->root().GetComponent<T>()) {
        ThrowMissingComponent(*original, typeid(T));
    }
    const Ref<SceneObject> copy = Instantiate(original, placement);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace Platform
