#include "platform/ui/private/UiTree.h"

#include <algorithm>
#include <map>

#include "platform/core/RunState.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

/// The layer, then the scene before the survivors, then the sibling indices from the top down.
std::vector<int> DrawOrderOf(const UiRect& root) {
    std::vector<int> order;
    for (Ref<Transform> step = root.transform(); step; step = step->parent()) {
        order.push_back(step->siblingIndex());
    }
    order.push_back(root.sceneObject()->isKeptAcrossScenes());
    const Ref<Canvas> canvas = root.GetComponentInParent<Canvas>();
    order.push_back(static_cast<int>(canvas ? canvas->layer() : CanvasLayer::Views));
    std::ranges::reverse(order);
    return order;
}

template <class T>
T* IfLive(const std::unique_ptr<Component>& component) {
    return component->isActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
}

void VisitFrom(const UiRect& rect, UiState state, const UiTree::Visitor& visitor) {
    const SceneObject& object = *rect.sceneObject();
    for (const auto& component : object.components()) {
        if (const auto* modifier = IfLive<UiModifier>(component)) {
            modifier->Modify(state);
        }
    }
    for (const auto& component : object.components()) {
        if (auto* graphic = IfLive<Graphic>(component)) {
            visitor(*graphic, rect, state);
        }
    }
    for (const auto& child : object.children()) {
        if (const Ref<UiRect> inner = child->activeSelf() ? child->GetComponent<UiRect>() : nullptr) {
            VisitFrom(*inner, state, visitor);
        }
    }
}

}  // namespace

UiTree& UiTree::current() {
    return RunState<UiTree>::Get();
}

void UiTree::Add(UiRect& rect) {
    _rects.insert(&rect);
    MarkUnsorted();
}

void UiTree::Remove(UiRect& rect) {
    _rects.erase(&rect);
    MarkUnsorted();
}

void UiTree::Refresh() {
    if (_isSorted && _hierarchyVersion == World::hierarchyVersion() && _screenSize == Screen::size()) {
        return;
    }
    _isSorted = true;
    _hierarchyVersion = World::hierarchyVersion();
    _screenSize = Screen::size();
    SortRoots();
    for (const UiRect* root : _roots) {
        root->transform()->Invalidate();
    }
}

void UiTree::SortRoots() {
    std::map<std::vector<int>, UiRect*> byOrder;
    for (UiRect* rect : _rects) {
        if (!rect->parent()) {
            byOrder.emplace(DrawOrderOf(*rect), rect);
        }
    }
    _roots.clear();
    for (const auto& [order, root] : byOrder) {
        _roots.push_back(root);
    }
}

void UiTree::Visit(const Visitor& visitor) {
    Refresh();
    for (const UiRect* root : _roots) {
        VisitFrom(*root, {.clip = Rect::Between({}, Vector2{_screenSize})}, visitor);
    }
}

}  // namespace Platform
