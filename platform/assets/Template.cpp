/*
 * Makes live copies of object trees, whether the original is a template's root or an object in the
 * world.
 */
#include "platform/assets/Template.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/core/TypeName.h"
#include "platform/scene/Clone.h"
#include "platform/scene/Transform.h"

namespace Platform {

Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
    std::unique_ptr<SceneObject> tree = CloneTree(original);
    // The copy stays inactive while it is placed and posed, so nothing in it wakes in the wrong
    // place; the original's own active state is put back last.
    tree->SetActive(false);
    const Ref<SceneObject> copy = SceneObject::Place(std::move(tree), placement.parent);
    const Transform& from = *original.transform();
    // With neither flag the cloned local pose stands, now relative to the new parent.
    if (placement.hasPose) {
        copy->transform()->SetPositionAndRotation(placement.position, placement.rotation);
    } else if (placement.keepsWorldPose) {
        copy->transform()->SetPositionAndRotation(from.position(), from.rotation());
        copy->transform()->SetWorldScale(from.worldScale());
    }
    copy->SetActive(original.activeSelf());
    return copy;
}

void ThrowMissingComponent(const Template& original, const std::type_info& component) {
    throw std::runtime_error(fmt::format("{} has no {} on its root", original.path(), ShortName(component)));
}

}  // namespace Platform
