/*
 * Copies a tree of scene objects in two passes. The first builds the objects and bare twin
 * components and records in `_copies` which copy stands for which original. The second fills the
 * fields, by when any target inside the tree has its copy, however late it was visited.
 */
#include "platform/scene/Clone.h"

#include <unordered_map>

#include "platform/fields/FieldData.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

class Cloner {
public:
    std::unique_ptr<SceneObject> Clone(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.name());
        CopyShape(original, *copy);
        const std::function<Object*(Object*)> remap = [this](Object* target) {
            const auto found = _copies.find(target);
            return found == _copies.end() ? target : found->second;
        };
        for (const Component* component : _components) {
            CopyFields(Type::Of(*component), _copies[component], static_cast<const Object*>(component), remap);
        }
        return copy;
    }

private:
    void CopyShape(const SceneObject& original, SceneObject& copy) {
        copy.SetTag(original.tag());
        copy.SetLayer(original.layer());
        copy.SetActive(original.activeSelf());
        const Transform& from = *original.transform();
        Transform& to = *copy.transform();
        to.SetOffset(from.offset());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        _copies[&original] = &copy;
        // Runs before the new root has a parent, so every object made here stays inactive and no
        // twin wakes before its fields are filled.
        _copies[&from] = &to;

        for (const auto& component : original.components()) {
            // The `SceneObject` constructor has already made a transform, whose pose was set
            // above, so a twin would be a second one.
            if (component.get() != &from) {
                std::unique_ptr<Component> twin(
                    static_cast<Component*>(static_cast<Object*>(Type::Of(*component).Create())));
                twin->SetEnabled(component->enabled());
                // Ownership moves to the object below, but the twin's address stays the same, so
                // this pointer remains good.
                _copies[component.get()] = twin.get();
                _components.push_back(component.get());
                copy.AddComponent(std::move(twin));
            }
        }
        for (const auto& child : original.children()) {
            CopyShape(*child, *SceneObject::Create(child->name(), &to));
        }
    }

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<const Component*> _components;
};

}  // namespace

std::unique_ptr<SceneObject> CloneTree(const SceneObject& original) {
    return Cloner().Clone(original);
}

}  // namespace Platform
