/*
 * Works out cells for the children of a UI object, in a row or a grid. `CellOf` and `Extent` take
 * the padding off the area and ask the subclass's `Place` for lengths, which it computes afresh
 * from the children on each call. `CellOf` then aligns the cells as a block and turns lengths
 * counted downwards into a rectangle that counts upwards.
 */
#include "platform/ui/UiLayout.h"

#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<RowLayout, GridLayout> kRegistration;

}  // namespace

void UiLayout::Describe(Fields<UiLayout>& fields) {
    fields.Add("_padding", &UiLayout::_padding);
    fields.Add("_alignment", &UiLayout::_alignment);
}

Rect UiLayout::CellOf(const UiRect& child, const Rect& area) const {
    const Vector2 room = area.size() - 2.f * _padding;
    const Placement place = Place(&child, room);
    const Vector2 origin = area.min() + _padding + (room - place.extent) * _alignment;
    // With cells 100 high in all, one that starts 30 down and is 20 high begins 100 - 30 - 20 = 50
    // above the origin.
    return {origin.x + place.corner.x, origin.y + place.extent.y - place.corner.y - place.size.y, place.size.x,
            place.size.y};
}

Vector2 UiLayout::Extent(const Rect& area) const {
    return Place(nullptr, area.size() - 2.f * _padding).extent + 2.f * _padding;
}

const UiRect* UiLayout::Member(const SceneObject& child) {
    const UiRect* rect = child.activeSelf() ? child.GetComponent<UiRect>().get() : nullptr;
    return rect && !rect->ignoresLayout() ? rect : nullptr;
}

void RowLayout::Describe(Fields<RowLayout>& fields) {
    fields.Base<UiLayout>();
    fields.Add("_isVertical", &RowLayout::_isVertical);
    fields.Add("_spacing", &RowLayout::_spacing);
}

UiLayout::Placement RowLayout::Place(const UiRect* child, const Vector2& room) const {
    const int axis = _isVertical ? 1 : 0;
    // Lengths as x fixed units plus y shares of what is left over.
    Vector2 before;
    Vector2 own;
    Vector2 total;
    for (const auto& object : sceneObject()->children()) {
        if (const UiRect* member = Member(*object)) {
            const bool stretches = member->anchors().min[axis] != member->anchors().max[axis];
            // `size()` would not do here: for a member stretched along the other axis it asks for
            // its cell, which leads back to `Place`.
            const Vector2 length = stretches ? Vector2{0.f, 1.f} : Vector2{member->ownSize()[axis], 0.f};
            if (member == child) {
                before = total;
                own = length;
            }
            total += length + Vector2{_spacing, 0.f};
        }
    }
    // Takes off the spacing after the last member, and keeps an empty row at 0 instead of below
    // it.
    total.x = std::max(0.f, total.x - _spacing);
    // In a room of 100 with spacing 10, one member of 30 and two that stretch use 30 + 20, so each
    // share is 25. If the fixed lengths overflow, a share is 0.
    const Vector2 units{1.f, total.y > 0.f ? std::max(0.f, room[axis] - total.x) / total.y : 0.f};
    Placement place{.size = room, .extent = room};
    place.corner[axis] = Dot(before, units);
    place.size[axis] = Dot(own, units);
    place.extent[axis] = Dot(total, units);
    return place;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<UiLayout>();
    fields.Add("_columns", &GridLayout::_columns);
    fields.Add("_cellSize", &GridLayout::_cellSize);
    fields.Add("_shrinksToFit", &GridLayout::_shrinksToFit);
    fields.Add("_spacing", &GridLayout::_spacing);
}

UiLayout::Placement GridLayout::Place(const UiRect* child, const Vector2& room) const {
    int index = 0;
    int count = 0;
    for (const auto& object : sceneObject()->children()) {
        if (const UiRect* member = Member(*object)) {
            index = member == child ? count : index;
            ++count;
        }
    }
    const int columns = std::max(1, _columns);
    // Rounds the rows up, so 7 members in 3 columns take 3. At least one row and column keep the
    // division below from being by 0.
    const Vector2 cells{columns, std::max(1, (count + columns - 1) / columns)};
    const Vector2 gaps = (cells - 1.f) * _spacing;
    Vector2 size = (room - gaps) / cells;
    for (int axis = 0; axis < 2; ++axis) {
        // Three columns with gaps of 10 in a room of 320 share out 100 each. A cell size of 120
        // makes them 120 and the extent 380, unless shrinking is on, which keeps 100.
        if (_cellSize[axis] > 0.f && !(_shrinksToFit && size[axis] < _cellSize[axis])) {
            size[axis] = _cellSize[axis];
        }
    }
    // In 3 columns, index 4 is column 1 of row 1, both counted from 0.
    return {Vector2{index % columns, index / columns} * (size + _spacing), size, cells * size + gaps};
}

}  // namespace Platform
