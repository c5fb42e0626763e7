/*
 * Applies one operation to a whole hierarchy, either by passing the object's transform on to
 * `ExtensionsTransform` or by walking the components that `GetComponentsInChildren` finds.
 */
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"

#include "platform/render/Renderer.h"
#include "wendle/Runtime/Extensions/ExtensionsTransform.h"

namespace Wendle::ExtensionsSceneObject {

using namespace Platform;

void DestroyChildren(Ref<SceneObject> object) {
    ExtensionsTransform::DestroyChildren(object->transform());
}

void DestroyChildrenImmediate(Ref<SceneObject> object) {
    ExtensionsTransform::DestroyChildrenImmediate(object->transform());
}

void SetActiveChildren(Ref<SceneObject> object, bool active) {
    ExtensionsTransform::SetActiveChildren(object->transform(), active);
}

void SetLayerRecursively(Ref<SceneObject> object, int layer) {
    for (const Ref<Transform>& transform : object->GetComponentsInChildren<Transform>()) {
        transform->sceneObject()->SetLayer(layer);
    }
}

Bounds GetRendererBounds(Ref<SceneObject> object) {
    const std::vector<Ref<Renderer>> renderers = object->GetComponentsInChildren<Renderer>();
    // Starts from a real renderer's box, because growing a default one would draw the origin into
    // the result. The loop then encloses that first box again, which changes nothing.
    Bounds bounds = renderers.empty() ? Bounds{} : renderers.front()->bounds();
    for (const Ref<Renderer>& renderer : renderers) {
        bounds.Enclose(renderer->bounds());
    }
    return bounds;
}

}  // namespace Wendle::ExtensionsSceneObject
