#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Platform {

class UiRect;

/// Gives each active child a cell, in order. The child's anchors then count from its cell instead of from the parent.
class UiLayout : public Component {
public:
    static void Describe(Fields<UiLayout>& fields);

    /// Within `area`, which is this object's rectangle.
    Rect CellOf(const UiRect& child, const Rect& area) const;

    /// What the cells take up with the padding, which may be more than `area`.
    Vector2 Extent(const Rect& area) const;

protected:
    /// Lengths count right and down from the top-left corner of the first cell.
    struct Placement {
        Vector2 corner;
        Vector2 size;
        Vector2 extent;  ///< Of all the cells.
    };

    /// `child` may be null, or one that takes no part.
    virtual Placement Place(const UiRect* child, const Vector2& room) const = 0;

    /// Null for a child that takes no part.
    static const UiRect* Member(const SceneObject& child);

private:
    Vector2 _padding;          ///< At each side, and at the top and the bottom.
    Vector2 _alignment{0.5f};  ///< Of the cells in the room left over: (0, 1) is top left.
};

/// One line of cells, left to right or top to bottom, each as long as its child. Children that stretch along the line
/// share what is left.
class RowLayout final : public UiLayout {
public:
    static void Describe(Fields<RowLayout>& fields);

private:
    Placement Place(const UiRect* child, const Vector2& room) const override;

    bool _isVertical = false;
    float _spacing = 0.f;
};

/// Equal cells, row by row from the top left.
class GridLayout final : public UiLayout {
public:
    static void Describe(Fields<GridLayout>& fields);

private:
    Placement Place(const UiRect* child, const Vector2& room) const override;

    int _columns = 1;
    Vector2 _cellSize;           ///< Along an axis that is 0, the cells share the room.
    bool _shrinksToFit = false;  ///< Cells that would overflow share the room too.
    Vector2 _spacing;
};

}  // namespace Platform
