/*
 * Keeps the rectangles that have joined and, sorted from them, the roots, which are those without
 * a parent rectangle. Joining, leaving, or a change of the hierarchy or screen size makes the
 * order stale, and `Refresh` rebuilds it when next asked. `Visit` refreshes first and then walks
 * every root depth first, passing a state down from parent to child.
 */
#include "platform/ui/private/UiTree.h"

#include <algorithm>
#include <iterator>

#include "platform/core/RunState.h"
#include "platform/device/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

/// The layer, then the scene before the survivors, then the sibling indices from the top down.
void FindDrawOrder(const UiRect& root, std::vector<int>& order) {
    order.clear();
    for (Ref<Transform> step = root.transform(); step; step = step->parent()) {
        order.push_back(step->siblingIndex());
    }
    order.push_back(root.sceneObject()->isKeptAcrossScenes());
    const Ref<Canvas> canvas = root.GetComponentInParent<Canvas>();
    // A root with no canvas above it sorts with the `Views` layer.
    order.push_back(static_cast<int>(canvas ? canvas->layer() : CanvasLayer::Views));
    // Gathered from the root upwards, so it is turned round to let the layer weigh most. Vectors
    // compare item by item: {1, 0, 2} comes before {1, 0, 2, 5}, and that before {1, 0, 3}.
    std::ranges::reverse(order);
}

template <class T>
T* IfLive(const std::unique_ptr<Component>& component) {
    return component->isActiveAndEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
}

// The state is a copy, so what an object's modifiers change reaches its own graphics and its
// descendants but not its siblings. All the modifiers run before the first graphic, whatever the
// order of the components.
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
        // The walk stops at a child without a rectangle. A rectangle below that one hangs from the
        // screen, so it is a root and is visited by itself.
        if (const Ref<UiRect> inner = child->activeSelf() ? child->GetComponent<UiRect>() : nullptr) {
            VisitFrom(*inner, state, visitor);
        }
    }
}

}  // namespace

UiTree& UiTree::current() {
    return RunState<UiTree>::Get();
}

UiTree::UiTree() {
    constexpr size_t kDeepestNesting = 32;
    for (std::vector<int>& order : _comparedOrders) {
        order.reserve(kDeepestNesting);
    }
}

void UiTree::Add(UiRect& rect) {
    _rects.insert(&rect);
    // Room for every rectangle to be a root, made as one joins rather than when the roots are next sorted.
    _roots.reserve(_rects.size());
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
        // Roots hang from the screen, so a new screen size can move them though nothing in the
        // hierarchy has changed.
        root->transform()->Invalidate();
    }
}

void UiTree::SortRoots() {
    _roots.clear();
    std::ranges::copy_if(_rects, std::back_inserter(_roots), [](const UiRect* rect) { return !rect->parent(); });
    std::ranges::sort(_roots, [this](const UiRect* one, const UiRect* other) {
        FindDrawOrder(*one, _comparedOrders[0]);
        FindDrawOrder(*other, _comparedOrders[1]);
        return _comparedOrders[0] < _comparedOrders[1];
    });
}

void UiTree::Visit(const Visitor& visitor, const std::optional<Rect>& outermost) {
    Refresh();
    const Rect clip = outermost.value_or(Rect::Between({}, Vector2{_screenSize}));
    for (const UiRect* root : _roots) {
        VisitFrom(*root, {.clip = clip}, visitor);
    }
}

}  // namespace Platform
