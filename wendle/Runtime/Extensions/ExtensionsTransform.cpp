/*
 * Carries out the reads and writes behind the header's axis edits, and the operations on children.
 * Whatever touches children first copies them into a list through `GetChildren`, so an action may
 * destroy or move them without upsetting the loop. The destroying and activating functions share
 * one backwards walk and differ just in the action they pass.
 */
#include "wendle/Runtime/Extensions/ExtensionsTransform.h"

namespace Wendle::ExtensionsTransform {

using namespace Platform;

namespace {

void ForChildrenFromLast(TransformRef transform, const std::function<void(Ref<SceneObject>)>& action) {
    const std::vector<TransformRef> children = GetChildren(transform);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The list was filled before the first action ran, so a reference may have become empty
        // since then.
        if (*child) {
            action((*child)->sceneObject());
        }
    }
}

}  // namespace

Vector3 Read(const Transform& transform, Quantity quantity) {
    switch (quantity) {
        case Quantity::Position:
            return transform.position();
        case Quantity::LocalPosition:
            return transform.localPosition();
        case Quantity::Scale:
            return transform.localScale();
        case Quantity::Angles:
            return transform.eulerAngles();
        // Leaves the switch so that the return below serves this case and also gives a result for
        // a value outside the enumeration.
        case Quantity::LocalAngles:
            break;
    }
    return transform.localEulerAngles();
}

void Write(Transform& transform, Quantity quantity, const Vector3& value) {
    switch (quantity) {
        case Quantity::Position:
            return transform.SetPosition(value);
        case Quantity::LocalPosition:
            return transform.SetLocalPosition(value);
        case Quantity::Scale:
            return transform.SetLocalScale(value);
        case Quantity::Angles:
            return transform.SetEulerAngles(value);
        case Quantity::LocalAngles:
            return transform.SetLocalEulerAngles(value);
    }
}

void RotateAroundX(TransformRef transform, float angle) {
    // The unit axis times the angle makes a set of Euler angles: 90 becomes (90, 0, 0).
    transform->Rotate(kRight * angle);
}

void RotateAroundY(TransformRef transform, float angle) {
    transform->Rotate(kUp * angle);
}

void RotateAroundZ(TransformRef transform, float angle) {
    transform->Rotate(kForward * angle);
}

std::vector<TransformRef> GetChildren(TransformRef transform) {
    std::vector<TransformRef> children;
    for (int index = 0; index < transform->childCount(); ++index) {
        children.push_back(transform->child(index));
    }
    return children;
}

void SortAlphabetically(TransformRef transform) {
    Sort(transform, [](const TransformRef& child) { return child->name(); });
}

void DestroyChildren(TransformRef transform) {
    ForChildrenFromLast(transform, [](Ref<SceneObject> child) { Destroy(child); });
}

void DestroyChildrenImmediate(TransformRef transform) {
    ForChildrenFromLast(transform, [](Ref<SceneObject> child) { DestroyImmediate(child); });
}

void SetActiveChildren(TransformRef transform, bool active) {
    ForChildrenFromLast(transform, [active](Ref<SceneObject> child) { child->SetActive(active); });
}

void RecursiveAction(TransformRef transform, const std::function<void(TransformRef)>& action) {
    // The action runs before the children are listed, so children it adds or detaches here are
    // taken into account. It must leave this transform alive, since the next line still reads it.
    action(transform);
    for (const TransformRef& child : GetChildren(transform)) {
        RecursiveAction(child, action);
    }
}

}  // namespace Wendle::ExtensionsTransform
