/*
 * Shows many items with a few row objects that are used in turn. `ShowOffset` makes rows as the
 * view needs them, places them for the current offset and has `FillRow` refill those whose row of
 * items changed. Scrolling alone therefore refills little, but a change of items goes unnoticed
 * until `Refresh`.
 */
#include "platform/ui/ScrollGrid.h"

#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

const Registration<GridRow> kRegistration;

}  // namespace

void ScrollGridBase::Describe(Fields<ScrollGridBase>& fields) {
    fields.Add("_columns", &ScrollGridBase::_columns);
    fields.Add("_cellSize", &ScrollGridBase::_cellSize);
    fields.Add("_spacing", &ScrollGridBase::_spacing);
    fields.Add("_padding", &ScrollGridBase::_padding);
}

void ScrollGridBase::Refresh() {
    for (Row& row : _rows) {
        // No row of items has this number, so every row is filled again.
        row.shown = -1;
    }
    ShowOffset();
}

void ScrollGridBase::JumpToItem(int index, float alignment) {
    JumpToOffset(OffsetFor(index, alignment));
}

void ScrollGridBase::ScrollToItem(int index, float seconds, Ease ease, float alignment) {
    ScrollToOffset(OffsetFor(index, alignment), seconds, ease);
}

float ScrollGridBase::OffsetFor(int index, float alignment) const {
    // With 3 columns, item 7 is in row 2. For a pitch of 110, padding of 10, cells 100 high and a
    // view of 500, an alignment of 0.5 gives 10 + 220 - 200 = 30. Early items can give a negative
    // offset.
    return _padding + static_cast<float>(index / columns()) * pitch() - (viewHeight() - _cellSize.y) * alignment;
}

float ScrollGridBase::contentHeight() const {
    // Each pitch includes a gap, but none follows the last row, so one is taken off.
    return static_cast<float>(rowCount()) * pitch() - _spacing.y + 2.f * _padding;
}

void ScrollGridBase::ShowOffset() {
    // One extra, as a view between two rows cuts one at either end: 500 over a pitch of 110 gives
    // 5 + 1.
    const int inView = static_cast<int>(std::ceil(viewHeight() / std::max(pitch(), 1.f))) + 1;
    // Rows are added but not removed. When the items get fewer, surplus rows stay with their cells
    // switched off.
    while (static_cast<int>(_rows.size()) < std::min(inView, rowCount())) {
        _rows.push_back(MakeRow());
    }
    const int count = static_cast<int>(_rows.size());
    const int top = static_cast<int>((offset() - _padding) / std::max(pitch(), 1.f));
    const int first = Clamp(top, 0, std::max(0, rowCount() - count));
    for (int shown = first; shown < first + count; ++shown) {
        // With 6 rows and `first` at 4, rows 4 to 9 sit in slots 4, 5, 0, 1, 2, 3. One step on,
        // only slot 4 changes, from row 4 to row 10.
        Row& row = _rows[shown % count];
        row.rect->SetAnchoredPosition({0.f, offset() - _padding - static_cast<float>(shown) * pitch()});
        if (row.shown != shown) {
            FillRow(row, shown);
        }
    }
}

ScrollGridBase::Row ScrollGridBase::MakeRow() {
    // The pointer doubles as the sign that `Setup` has run, which the lines below rely on.
    if (!_addRowComponent) {
        SetupCellTemplate();
    }
    const SceneObject& original = *_cellTemplate;
    const Ref<SceneObject> object = SceneObject::Create("Row", transform());
    const Ref<UiRect> row = object->AddComponent<UiRect>();
    row->SetAnchors({{0.f, 1.f}, {1.f, 1.f}});
    row->SetPivot({0.5f, 1.f});
    row->SetOwnSize({0.f, _cellSize.y});
    _addRowComponent(*object);
    for (int column = 0; column < columns(); ++column) {
        const Ref<SceneObject> cell = Instantiate(original, object->transform());
        const Ref<UiRect> rect = cell->GetComponent<UiRect>();
        // Centres the columns: -1, 0, 1 for three, and -1.5 to 1.5 for four.
        const float fromMiddle = static_cast<float>(column) - static_cast<float>(columns() - 1) / 2.f;
        rect->SetAnchors({});
        rect->SetOwnSize(_cellSize);
        rect->SetAnchoredPosition({fromMiddle * (_cellSize.x + _spacing.x), 0.f});
        // The template may be an inactive object, so its copy is switched on before it is
        // initialized.
        cell->SetActive(true);
        InitializeCell(*cell);
    }
    return {row};
}

void ScrollGridBase::FillRow(Row& row, int shown) {
    row.shown = shown;
    for (int column = 0; column < columns(); ++column) {
        // Needs the cells to be the row's first children, in column order.
        SceneObject& cell = *row.rect->transform()->child(column)->sceneObject();
        const int index = shown * columns() + column;
        // Spare cells of the last row are hidden: 7 items in 3 columns leave row 2 with item 6
        // alone.
        cell.SetActive(index < itemCount());
        if (index < itemCount()) {
            ShowItem(cell, index);
        }
    }
}

}  // namespace Platform
