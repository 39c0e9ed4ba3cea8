#pragma once

#include "itemeditormodel.h"

#include <QColor>

// How the item editor paints its grid cells and equipment slots: navy where an item lies,
// silver where none does, and the selected place yellow (an item) or grey (empty) inside a
// wide frame.
namespace EditorColour {
inline const QColor Black{0, 0, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor Silver{192, 192, 192};
inline const QColor Grey{128, 128, 128};
inline const QColor Yellow{255, 255, 0};
} // namespace EditorColour

// One grid cell: the whole cell black, then `fill` over the cell shrunk by `inset` pixels on
// each side (0: the whole cell).
struct CellLook {
    QColor fill;
    int inset = 0;

    friend bool operator==(const CellLook &, const CellLook &) = default;
};

// One equipment slot: its brush and the width of its outline.
struct SlotLook {
    QColor fill;
    int penWidth = 1;

    friend bool operator==(const SlotLook &, const SlotLook &) = default;
};

// `current`: the cell is its grid's current cell; it is framed only while the selection lies
// in its grid.
[[nodiscard]] CellLook LookOfCell(const ItemEditorModel &model, ItemLocation kind, int column,
                                  int row, bool current);
// An item of known size, drawn over the cells it covers: navy, or the selected item yellow
// inside a wide frame while the selection lies in its grid.
[[nodiscard]] CellLook LookOfItem(const ItemEditorModel &model, ItemLocation kind,
                                  const DiabloItem &item);
[[nodiscard]] SlotLook LookOfSlot(const ItemEditorModel &model, int slot);
