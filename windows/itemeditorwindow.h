#pragma once

#include "characterdocument.h"
#include "dialogs.h"
#include "errors.h"
#include "itemeditormodel.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class DrawGrid;
class ExitEvents;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMimeData;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class Shape;

// How the views of a character other than its own window name it after their caption: the
// file name without the folder, or "JohnDoe" before the character is saved.
[[nodiscard]] QString CharacterNameOf(const CharacterDocument &document);

// The item editor: a child window of the frame and a view of one character document, which
// shows its items in the stash, inventory, belt and Horadric cube grids and the ten equipment
// slots, and edits the selected item. It works on the document's own items and owns none of
// them; it closes when the document closes.
class ItemEditorWindow : public QWidget, public CharacterDocumentView, public HandlerHost {
    Q_OBJECT

public:
    // The owner is the frame's client area, as for the character window.
    ItemEditorWindow(QWidget *owner, CharacterDocument *document);
    ~ItemEditorWindow() override;

    QLabel *InventoryLabel = nullptr;
    QLabel *StashLabel = nullptr;
    QLabel *CubeLabel = nullptr;
    QLabel *BeltLabel = nullptr;
    QLabel *DurabilityLabel = nullptr;
    QLabel *DurabilitySlashLabel = nullptr;
    QLabel *QuantityLabel = nullptr;
    QLabel *DescriptionLabel = nullptr;
    QLabel *SpaceTakenLabel = nullptr;
    QLabel *RowsLabel = nullptr;
    QLabel *ColumnsLabel = nullptr;
    QLabel *BaseTypeLabel = nullptr;
    QLabel *RawDataLabel = nullptr;

    DrawGrid *StashGrid = nullptr;
    DrawGrid *InventoryGrid = nullptr;
    DrawGrid *BeltGrid = nullptr;
    DrawGrid *CubeGrid = nullptr;

    QGroupBox *EquippedGroupBox = nullptr;
    Shape *HeadShape = nullptr;
    Shape *AmuletShape = nullptr;
    Shape *ChestShape = nullptr;
    Shape *WeaponShape = nullptr;
    Shape *ShieldShape = nullptr;
    Shape *RingShape1 = nullptr;
    Shape *RingShape2 = nullptr;
    Shape *BeltShape = nullptr;
    Shape *FeetShape = nullptr;
    Shape *HandShape = nullptr;

    QLineEdit *CurrentDurabilityEdit = nullptr;
    QLineEdit *MaxDurabilityEdit = nullptr;
    QLineEdit *QuantityEdit = nullptr;
    QCheckBox *SocketedCheckBox = nullptr;
    QCheckBox *IdentifiedCheckBox = nullptr;
    QLineEdit *RowsEdit = nullptr;
    QLineEdit *ColumnsEdit = nullptr;
    QLineEdit *ItemDescriptionEdit = nullptr;
    QComboBox *ItemTypeComboBox = nullptr;
    QPushButton *LoadButton = nullptr;
    QPushButton *SaveButton = nullptr;
    QPushButton *RemoveButton = nullptr;

    FileDialogSpec OpenItemDialog;
    FileDialogSpec SaveItemDialog;

    // The cell tables and the selection; null once the editor has closed, so that nothing
    // of it can reach the character's items after that.
    [[nodiscard]] const ItemEditorModel *Model() const { return mModel.get(); }
    [[nodiscard]] DiabloItem *SelectedItem() const;
    // The shape of equipment slot 1 to 10, or nullptr.
    [[nodiscard]] Shape *SlotShape(int slot) const;
    [[nodiscard]] DrawGrid *GridOf(ItemLocation kind) const;
    [[nodiscard]] ExitEvents &Exits() const { return *mExits; }
    [[nodiscard]] bool HoldsTypedText() const override;
    // Every handler of the editor's controls: what it changes is one step of the character.
    void RunHandler(const std::function<void()> &handler) override;

    // The grid cell or equipment slot under a point of the editor; kind None for none.
    [[nodiscard]] ItemSelection PlaceAt(const QPoint &point) const;
    // What the tool tip of a cell or slot says: the item there (see ItemSummary), or empty
    // for an empty place, which shows the grid's or slot's own tip.
    [[nodiscard]] QString PlaceToolTip(const ItemSelection &place) const;

    // Edit's commands on the items: Cut remembers the selected item to be moved by the next
    // Paste, Copy puts it on the clipboard, Paste moves the cut item into the selected place
    // or adds the clipboard's item there, Delete removes the selected item as Remove does.
    [[nodiscard]] bool CanCutOrCopyItem() const;
    [[nodiscard]] bool CanPasteItem() const;
    void CutItemClick();
    void CopyItemClick();
    void PasteItemClick();
    void DeleteItemClick();

    // The clipboard's and a drag's form of an item: the bytes of its item file under the
    // item file's MIME type, and its RawDataText as plain text.
    [[nodiscard]] static QMimeData *ItemMimeData(const DiabloItem &item);
    // The item such data carry, or null.
    [[nodiscard]] static std::unique_ptr<DiabloItem> ItemOfMimeData(const QMimeData *carried);
    // What a drag of the item at `from` carries: the item as above and, for the editor it is
    // dropped on, which editor and place it comes from. Null without an item there.
    [[nodiscard]] QMimeData *DragMimeData(const ItemSelection &from) const;

signals:
    // One of the editor's handlers is done: the selection and the clipboard's use may have
    // changed.
    void HandlerFinished();

public slots:
    // The creation event: builds the cell tables from the character's items.
    void FormCreate();
    // The close event: lets go of the document and its items.
    void FormClose();
    void FormDestroy();

    // Makes item (the item of the selected place, or null) the selected item and refreshes
    // the fields, their enabling, the slots and the grids.
    void ShowSelectedItem(DiabloItem *item);
    void UpdateEquipShapes();
    // Builds the cell tables again from the character's items, after an undo or redo changed
    // them, and shows the item now in the selected place.
    void RefreshItems();

    // A click on a grid's cell or on an equipment slot (1 to 10), or the keys that select one.
    void SelectGridCell(ItemLocation kind, int column, int row);
    void SelectEquipSlot(int slot);

    void QuantityEditExit();
    void CurrentDurabilityEditExit();
    void MaxDurabilityEditExit();
    void RowsEditExit();
    void ColumnsEditExit();
    void ItemDescriptionEditExit();
    void IdentifiedCheckBoxClick();
    void SocketedCheckBoxClick();
    void ItemTypeComboBoxChange();

    // Item files and item changes.
    void SaveButtonClick();
    void LoadButtonClick();
    void RemoveButtonClick();

    // Dragging an item from a cell or slot, and dropping one on a free place: within the
    // editor a move (a copy with Ctrl held), from anywhere else a copy.
    void ItemDragStart(QWidget *source, const ItemSelection &from);
    void ItemDragOver(QDragMoveEvent *event);
    void ItemDragDrop(QDropEvent *event);

protected:
    void closeEvent(QCloseEvent *event) override;
    void DocumentChanged(const DocumentNotice &notice) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // With the character's item count at its most, says so and returns true: no item is added.
    bool RefusedAnotherItem();
    void CreateControls();
    void CreateGrids();
    // Tab follows what the eye reads.
    void ChainTabOrder();
    void BuildModel();
    void CreateEquipmentSlots();
    void CreateItemFields();
    void DrawCell(ItemLocation kind, QPainter &painter, int column, int row, const QRect &rect);
    // Items of known size over the cells they cover.
    void DrawItemsOver(ItemLocation kind, QPainter &painter);
    // Selects the place in the window as a click would, after a change put an item there.
    void ShowPlace(const ItemSelection &place);
    // What the drop says of itself: where it comes from and what it allows.
    [[nodiscard]] ItemDropOffer DropOfferOf(const QDropEvent *event) const;
    // What a drop on the place would do: a move, a copy, or nothing (Qt::IgnoreAction).
    [[nodiscard]] Qt::DropAction DropActionFor(const QDropEvent *event,
                                               const ItemSelection &place) const;
    // Shows the changes of the last handler: the raw bytes of the selected item, the slots and
    // the grids.
    void ShowChanges();
    // The fields with no item's data, as before the first selection.
    void ShowNoItem();
    void ShowTaskName();
    using ByteFieldEdit = ItemEditorModel::ByteEdit (ItemEditorModel::*)(std::int32_t);
    void EditByteField(QLineEdit *field, ByteFieldEdit apply, const QString &tooBig,
                       std::uint32_t (DiabloItem::*stored)() const);

    QWidget *mOwner;
    ExitEvents *mExits;
    std::unique_ptr<ItemEditorModel> mModel;
    // The item file each item came from or was last saved to, where there is one: its Save
    // starts there. Keys are only compared, never followed.
    QHash<const DiabloItem *, QString> mItemFiles;
    // The place of this editor that a drag's data say the item comes from; kind None for a
    // drag from anywhere else.
    [[nodiscard]] ItemSelection OwnDragSource(const QMimeData *carried) const;
};
