#pragma once

#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/UiModifier.h"

namespace Platform {

class Graphic;
class UiRect;

/// The UI that is showing, as trees of rectangles in the order in which they are drawn.
class UiTree {
public:
    using Visitor = std::function<void(Graphic&, const UiRect&, const UiState&)>;

    UiTree();

    static UiTree& current();

    void Add(UiRect& rect);
    void Remove(UiRect& rect);
    void MarkUnsorted() { _isSorted = false; }

    /// Catches up with changes to the hierarchy and to the size of the screen.
    void Refresh();

    /// Every enabled graphic, from the bottom up. The visitor must leave the hierarchy alone. The clip starts as
    /// `outermost`, in pixels, or else as the window.
    void Visit(const Visitor& visitor, const std::optional<Rect>& outermost = std::nullopt);

private:
    void SortRoots();

    std::unordered_set<UiRect*> _rects;
    std::vector<UiRect*> _roots;
    /// Kept, with room for deep nesting, because even a sound that starts changes the hierarchy.
    std::vector<int> _comparedOrders[2];
    bool _isSorted = false;
    uint64_t _hierarchyVersion = 0;
    Vector2Int _screenSize;
};

}  // namespace Platform
