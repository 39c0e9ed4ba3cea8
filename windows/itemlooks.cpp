/*
 * Turns the model's contents and selection into a colour and a frame width for a cell, a slot or a
 * whole item; it only reads the model, so painting code can ask again at each repaint.
 */
#include "itemlooks.h"

CellLook LookOfCell(const ItemEditorModel &model, ItemLocation kind, int column, int row,
                    bool current)
{
    const bool filled = model.CellItem(kind, column, row) != nullptr;
    if (current && model.IsSelectionIn(kind))
        return {filled ? EditorColour::Yellow : EditorColour::Grey, 5};
    return {filled ? EditorColour::Navy : EditorColour::Silver, 0};
}

SlotLook LookOfSlot(const ItemEditorModel &model, int slot)
{
    const bool filled = model.EquippedItem(slot) != nullptr;
    if (model.IsSlotSelected(slot))
        return {filled ? EditorColour::Yellow : EditorColour::Grey, 5};
    return {filled ? EditorColour::Navy : EditorColour::Silver, 1};
}

CellLook LookOfItem(const ItemEditorModel &model, ItemLocation kind, const DiabloItem &item)
{
    // Compares addresses, so of two equal items only the selected one turns yellow.
    if (model.SelectedItem() == &item && model.IsSelectionIn(kind))
        return {EditorColour::Yellow, 5};
    return {EditorColour::Navy, 0};
}
