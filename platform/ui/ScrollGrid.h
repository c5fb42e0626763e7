#pragma once

// A scrolling grid of any number of items, with only as many cells as are in view.
//
//     class SkinCell : public GridCell<Skin, SkinContext> {
//         void UpdateContent(const Skin& skin) override;
//     };
//     class SkinGrid : public ScrollGrid<Skin, SkinContext> {
//         void SetupCellTemplate() override { Setup<GridRow>(*_template->sceneObject()); }
//     };
//     grid->UpdateContents(skins);

#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/ScrollView.h"

namespace Platform {

/// On each row of cells.
class GridRow : public Component {};

/// What a grid and its cells share. Derive from it.
struct GridContext {};

/// The part of a grid that does not depend on what it shows.
class ScrollGridBase : public ScrollView {
public:
    static void Describe(Fields<ScrollGridBase>& fields);

    /// Fills the cells in view again.
    void Refresh();

    // `alignment` is where the item ends up: 0 at the top, 0.5 in the middle, 1 at the bottom.
    void JumpToItem(int index, float alignment = 0.5f);
    void ScrollToItem(int index, float seconds, Ease ease, float alignment = 0.5f);

protected:
    /// Called once, before the first cell is made. It must call `Setup`.
    virtual void SetupCellTemplate() = 0;

    /// Each cell is a copy of `cell`, which is a template's root or an inactive object. Each row carries a `Row`.
    template <class Row>
    void Setup(const SceneObject& cell) {
        _cellTemplate = &cell;
        _addRowComponent = [](SceneObject& row) { row.AddComponent<Row>(); };
    }

    virtual int itemCount() const = 0;
    virtual void InitializeCell(SceneObject& cell) = 0;
    virtual void ShowItem(SceneObject& cell, int index) = 0;

private:
    struct Row {
        Ref<UiRect> rect;
        int shown = -1;  ///< Which row of items it holds.
    };

    float contentHeight() const override;
    void ShowOffset() override;

    int columns() const { return _columns > 1 ? _columns : 1; }
    int rowCount() const { return (itemCount() + columns() - 1) / columns(); }
    float pitch() const { return _cellSize.y + _spacing.y; }
    float OffsetFor(int index, float alignment) const;
    Row MakeRow();
    void FillRow(Row& row, int shown);

    int _columns = 3;
    Vector2 _cellSize{100.f};
    Vector2 _spacing;
    float _padding = 0.f;  ///< Above the first row and below the last.
    Ref<const SceneObject> _cellTemplate;
    void (*_addRowComponent)(SceneObject&) = nullptr;
    std::vector<Row> _rows;  ///< Row n of the items is held by n modulo their number.
};

template <class Item, class Context>
class ScrollGrid;

/// On the root of a grid's cell template.
template <class Item, class Context = GridContext>
class GridCell : public Component {
public:
    /// Of the item that it shows now.
    int index() const { return _index; }

    /// Once, when the cell has been made.
    virtual void Initialize() {}
    virtual void UpdateContent(const Item& item) = 0;

protected:
    Context& context() const { return *_context; }

private:
    friend class ScrollGrid<Item, Context>;

    Context* _context = nullptr;  ///< The grid's, which outlasts its cells.
    int _index = -1;
};

template <class Item, class Context = GridContext>
class ScrollGrid : public ScrollGridBase {
public:
    Context& context() { return _context; }
    const std::vector<Item>& items() const { return _items; }

    void UpdateContents(std::vector<Item> items) {
        _items = std::move(items);
        Refresh();
    }

private:
    using Cell = GridCell<Item, Context>;

    int itemCount() const final { return static_cast<int>(_items.size()); }

    void InitializeCell(SceneObject& object) final {
        Cell& cell = *object.GetComponent<Cell>();
        cell._context = &_context;
        cell.Initialize();
    }

    void ShowItem(SceneObject& object, int index) final {
        Cell& cell = *object.GetComponent<Cell>();
        cell._index = index;
        cell.UpdateContent(_items[index]);
    }

    Context _context;
    std::vector<Item> _items;
};

}  // namespace Platform
