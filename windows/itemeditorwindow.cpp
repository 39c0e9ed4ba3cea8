#include "itemeditorwindow.h"

#include "bindings.h"
#include "childwindows.h"
#include "controls.h"
#include "conversion.h"
#include "drawgrid.h"
#include "errors.h"
#include "exitevents.h"
#include "itembasetypes.h"
#include "itemfile.h"
#include "recentfiles.h"
#include "saveplaces.h"
#include "shape.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStringListModel>

#include <limits>

namespace {

const QString TooBigCaption = QStringLiteral("Number too big");
const QString QuantityTooBig = QStringLiteral("Max quantity is 255");
const QString DurabilityTooBig = QStringLiteral("Max durability is 255");
const QString GemmedNotice =
    QStringLiteral("Selected item is gemmed, and the gems will NOT be saved with it");
const QString GemmedNoticeCaption = QStringLiteral("Notice:");
const QString GemmedRefusal =
    QStringLiteral("The selected item is gemmed.  Gemmed items cannot currently be moved/removed.");
const QString GemmedRefusalCaption = QStringLiteral("Sorry, can't do that yet");
const QString ItemFileErrorCaption = QStringLiteral("Error");
const QString CountFullRefusal =
    QStringLiteral("This character holds 65535 items, as many as its file can count: with one "
                   "more the count would start again at 0, and the game would read no items.");
const QString CountFullRefusalCaption = QStringLiteral("Too many items");
const QString LoadOpenFailed = QStringLiteral("Error opening file");

// The 512 rows of the item base type list, made once and shared by every editor's list; the
// application owns it, so it outlives every editor.
QStringListModel *itemTypeRows()
{
    static QStringListModel *rows = [] {
        QStringList list;
        list.reserve(ItemBaseTypeCount);
        for (const char *row : ItemBaseTypes)
            list.append(QString::fromLatin1(row));
        return new QStringListModel(list, QCoreApplication::instance());
    }();
    return rows;
}

// A field's text as the integer it holds; a text that is none ends the handler with the
// conversion's message.
std::int32_t integerOf(const QLineEdit *field)
{
    const auto value = TextToInteger(field->text());
    if (!value)
        throw HandlerError(InvalidIntegerMessage(field->text()));
    return *value;
}

} // namespace

QString CharacterNameOf(const CharacterDocument &document)
{
    const QString &file = document.FileName();
    return file.isEmpty() ? QStringLiteral("JohnDoe") : QFileInfo(file).fileName();
}

ItemEditorWindow::ItemEditorWindow(QWidget *owner, CharacterDocument *document)
    : QWidget(nullptr), mOwner(owner), mExits(new ExitEvents(this))
{
    setObjectName(QStringLiteral("ItemEditForm"));
    setWindowTitle(QStringLiteral("Warning: Item editing has a high chance of your character "
                                  "getting hosed.  BACKUP FIRST"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(595, 496);
    // In its child window before its controls are made, so that they take their fonts once.
    HostChildWindow(this, mOwner);
    SetFormFont(this, QStringLiteral("MS Sans Serif"), true);

    CreateControls();

    OpenItemDialog.objectName = QStringLiteral("OpenDialog1");
    OpenItemDialog.title = QStringLiteral("Choose an item file to put in the selected slot");
    OpenItemDialog.filter = QStringLiteral("item files (*.item)|*.item|All files (*.*)|*.*");
    OpenItemDialog.defaultExtension = QStringLiteral("item");
    OpenItemDialog.mustExist = true;

    SaveItemDialog.objectName = QStringLiteral("SaveDialog1");
    SaveItemDialog.title = QStringLiteral("Save item as...");
    SaveItemDialog.filter = QStringLiteral("Item files (*.item)|*.item|All files (*.*)|*.*");
    SaveItemDialog.defaultExtension = QStringLiteral("item");
    SaveItemDialog.overwritePrompt = true;

    // Items dragged from a cell or slot, of this editor or another, are dropped on the form.
    setAcceptDrops(true);

    View(document);
    FormCreate();
    ShowChildWindow(this, mOwner);
    ShowTaskName();
}

ItemEditorWindow::~ItemEditorWindow()
{
    FormDestroy();
}

void ItemEditorWindow::CreateControls()
{
    CreateEquipmentSlots();
    CreateGrids();
    CreateItemFields();
    ChainTabOrder();
}

void ItemEditorWindow::CreateItemFields()
{
    DurabilityLabel = AddLabel(this, "Label5", QStringLiteral("Durability:"), QPoint(352, 12));
    CurrentDurabilityEdit = AddEdit(this, "CurrentDurabilityEdit", {410, 8, 32, 21}, 3);
    DurabilitySlashLabel = AddLabel(this, "Label6", QStringLiteral(" / "), QPoint(443, 12));
    MaxDurabilityEdit = AddEdit(this, "MaxDurabilityEdit", {458, 8, 32, 21}, 3);
    QuantityLabel = AddLabel(this, "Label7", QStringLiteral("Quantity:"), QPoint(352, 40));
    QuantityEdit = AddEdit(this, "QuantityEdit", {410, 36, 32, 21}, 3);

    SocketedCheckBox = new QCheckBox(QStringLiteral("Socketed"), this);
    SocketedCheckBox->setObjectName(QStringLiteral("SocketedCheckBox"));
    SocketedCheckBox->setGeometry(352, 66, 97, 17);
    IdentifiedCheckBox = new QCheckBox(QStringLiteral("Identified"), this);
    IdentifiedCheckBox->setObjectName(QStringLiteral("IdentifiedCheckBox"));
    IdentifiedCheckBox->setGeometry(352, 88, 97, 17);

    SpaceTakenLabel = AddLabel(this, "Label9", QStringLiteral("Space taken by item (0=unknown):"),
                               QPoint(352, 114));
    RowsLabel = AddLabel(this, "Label10", QStringLiteral("Rows:"), QPoint(352, 136));
    RowsEdit = AddEdit(this, "RowsEdit", {386, 132, 20, 21}, 1);
    ColumnsLabel = AddLabel(this, "Label11", QStringLiteral("Columns:"), QPoint(416, 136));
    ColumnsEdit = AddEdit(this, "ColumnsEdit", {472, 132, 20, 21}, 1);
    RowsEdit->setEnabled(false);
    ColumnsEdit->setEnabled(false);
    LabelFor(DurabilityLabel, CurrentDurabilityEdit);
    // Only a " / " stands beside it.
    MaxDurabilityEdit->setAccessibleName(QStringLiteral("Maximum durability"));
    LabelFor(QuantityLabel, QuantityEdit);
    LabelFor(RowsLabel, RowsEdit);
    LabelFor(ColumnsLabel, ColumnsEdit);

    const auto button = [this](const char *name, const QString &caption, int top) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(352, top, 233, 25);
        return b;
    };
    LoadButton = button("LoadButton", QStringLiteral("Load item into selected slot"), 168);
    SaveButton = button("SaveButton", QStringLiteral("Save selected item"), 200);
    RemoveButton = button("RemoveButton", QStringLiteral("Remove selected item"), 232);

    DescriptionLabel =
        AddLabel(this, "Label8", QStringLiteral("Item Description:"), QPoint(8, 424));
    ItemDescriptionEdit = AddEdit(this, "ItemDescriptionEdit", {104, 420, 481, 21}, 0);
    ItemDescriptionEdit->setEnabled(false);
    BaseTypeLabel = AddLabel(this, "Label13", QStringLiteral("Item base type:"), QPoint(8, 450));
    ItemTypeComboBox = new QComboBox(this);
    ItemTypeComboBox->setObjectName(QStringLiteral("ItemTypeComboBox"));
    ItemTypeComboBox->setGeometry(104, 446, 241, 21);
    ItemTypeComboBox->setEditable(false);
    ItemTypeComboBox->setMaxVisibleItems(8);
    ItemTypeComboBox->setModel(itemTypeRows());
    ItemTypeComboBox->setCurrentIndex(-1);
    LabelFor(DescriptionLabel, ItemDescriptionEdit);
    LabelFor(BaseTypeLabel, ItemTypeComboBox);

    // Sized by its design text, and empty until the first item is shown.
    RawDataLabel = AddLabel(this, "RawDataLabel", QStringLiteral("RawDataLabel"), QPoint(8, 476));
    RawDataLabel->setFixedWidth(579);
    RawDataLabel->clear();

    mExits->OnExit(CurrentDurabilityEdit, [this] { CurrentDurabilityEditExit(); });
    mExits->OnExit(MaxDurabilityEdit, [this] { MaxDurabilityEditExit(); });
    mExits->OnExit(QuantityEdit, [this] { QuantityEditExit(); });
    mExits->OnExit(RowsEdit, [this] { RowsEditExit(); });
    mExits->OnExit(ColumnsEdit, [this] { ColumnsEditExit(); });
    mExits->OnExit(ItemDescriptionEdit, [this] { ItemDescriptionEditExit(); });
    BindCheckBoxClick(SocketedCheckBox, [this] { SocketedCheckBoxClick(); });
    BindCheckBoxClick(IdentifiedCheckBox, [this] { IdentifiedCheckBoxClick(); });
    BindComboBoxChange(ItemTypeComboBox, [this] { ItemTypeComboBoxChange(); });
    BindButtonClick(LoadButton, [this] { LoadButtonClick(); });
    BindButtonClick(SaveButton, [this] { SaveButtonClick(); });
    BindButtonClick(RemoveButton, [this] { RemoveButtonClick(); });
}

void ItemEditorWindow::ChainTabOrder()
{
    // Tab follows what the eye reads: the belt and cube grids down the middle column, the
    // item's fields and buttons down the right one, then the stash and the inventory across
    // the bottom. The equipment slots come after the grids, row by row as the figure shows
    // them, then the description and the base type.
    ::ChainTabOrder({BeltGrid,
                     CubeGrid,
                     CurrentDurabilityEdit,
                     MaxDurabilityEdit,
                     QuantityEdit,
                     SocketedCheckBox,
                     IdentifiedCheckBox,
                     RowsEdit,
                     ColumnsEdit,
                     LoadButton,
                     SaveButton,
                     RemoveButton,
                     StashGrid,
                     InventoryGrid,
                     HeadShape,
                     AmuletShape,
                     WeaponShape,
                     ChestShape,
                     ShieldShape,
                     RingShape1,
                     BeltShape,
                     RingShape2,
                     HandShape,
                     FeetShape,
                     ItemDescriptionEdit,
                     ItemTypeComboBox});
}

DiabloItem *ItemEditorWindow::SelectedItem() const
{
    return mModel ? mModel->SelectedItem() : nullptr;
}

void ItemEditorWindow::FormCreate()
{
    if (!ViewedDocument() || mModel)
        return;
    BuildModel();
    UpdateEquipShapes();
    // The item's numeric fields take text only once there is an item to store it in: typed
    // into before the first selection it would stay pending for ever, and the window
    // modified with it. Nor do its boxes take a click that nothing would store.
    for (QWidget *field :
         std::initializer_list<QWidget *>{CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit,
                                          IdentifiedCheckBox, SocketedCheckBox})
        field->setEnabled(SelectedItem() != nullptr);
    // Typed text in the editor's fields is unsaved too.
    for (QLineEdit *field : findChildren<QLineEdit *>()) {
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (CharacterDocument *document = ViewedDocument())
                document->TypedTextChanged();
        });
    }
}

void ItemEditorWindow::BuildModel()
{
    CharacterData &character = ViewedDocument()->Data();
    mModel = std::make_unique<ItemEditorModel>(character.Items, character.ItemCount);
    // The document keeps every change of its items for undo.
    mModel->SetObserver([this](const ItemListEvent &event) {
        if (CharacterDocument *document = ViewedDocument())
            document->NoteItemChange(event);
    });
}

bool ItemEditorWindow::HoldsTypedText() const
{
    return mExits->HoldsTypedText();
}

void ItemEditorWindow::RunHandler(const std::function<void()> &handler)
{
    {
        const DocumentHandler step(*this);
        handler();
    }
    // Every handler of the editor shows its change at once, and the frame's item commands
    // follow the selection it leaves.
    ShowChanges();
    emit HandlerFinished();
}

void ItemEditorWindow::DocumentChanged(const DocumentNotice &notice)
{
    if (notice.Has(DocumentChange::Closing)) {
        // The editor goes before the items it shows.
        FormClose();
        CloseChildWindow(this);
        return;
    }
    if (notice.replaced && notice.Has(DocumentChange::Items))
        RefreshItems();
    // What another window changed (a record copied in, a drop onto this character) shows at
    // once; the editor's own handlers show their changes themselves.
    else if (notice.Has(DocumentChange::Items) && notice.by != this)
        ShowChanges();
    // The task name names the character by its file.
    if (notice.Has(DocumentChange::File))
        ShowTaskName();
}

void ItemEditorWindow::ShowTaskName()
{
    // The caption stays as designed; the name the system and screen readers give the window
    // says whose items it shows, as its Window menu entry does.
    const CharacterDocument *document = ViewedDocument();
    if (!document)
        return;
    const QString name = windowTitle() + QStringLiteral(" \u2014 ") + CharacterNameOf(*document);
    setWindowIconText(name);
    if (QMdiSubWindow *frame = ChildWindowFrame(this))
        frame->setAccessibleName(name);
}

void ItemEditorWindow::RefreshItems()
{
    if (!mModel || !ViewedDocument())
        return;
    const ItemSelection selection = mModel->Selection();
    BuildModel();
    if (selection.kind == ItemLocation::Equipped)
        mModel->SelectSlot(selection.rowOrSlot);
    else if (selection.kind != ItemLocation::None)
        mModel->SelectCell(selection.kind, selection.column, selection.rowOrSlot);
    ShowSelectedItem(mModel->SelectedItem());
}

void ItemEditorWindow::FormClose()
{
    mExits->Detach();
    // From here on the editor shows and changes nothing: the document is free to release its
    // items.
    mModel.reset();
    CharacterDocument *document = ViewedDocument();
    View(nullptr);
    // Its typed text counts no more.
    if (document)
        document->TypedTextChanged();
}

void ItemEditorWindow::FormDestroy()
{
    // The tables only refer to the character's items; they are dropped without touching
    // them, and the document, which may be gone already, is not touched either.
    mModel.reset();
}

void ItemEditorWindow::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void ItemEditorWindow::ShowSelectedItem(DiabloItem *item)
{
    if (!mModel)
        return;
    if (item) {
        CurrentDurabilityEdit->setText(QString::number(item->CurrentDurability()));
        MaxDurabilityEdit->setText(QString::number(item->MaxDurability()));
        QuantityEdit->setText(QString::number(item->Quantity()));
        // Setting the boxes raises their click handlers, which write back the same bits.
        IdentifiedCheckBox->setChecked(item->Identified() != 0);
        SocketedCheckBox->setChecked(item->Socketed() != 0);
        RowsEdit->setText(QString::number(item->Rows()));
        ColumnsEdit->setText(QString::number(item->Columns()));
        ItemDescriptionEdit->setText(QString::fromLatin1(item->Description()));
        ItemTypeComboBox->setCurrentIndex(static_cast<int>(item->ItemType()));
        RawDataLabel->setText(item->RawDataText());
    }
    const ItemFieldEnabling enabling = mModel->FieldEnabling();
    for (QWidget *field : std::initializer_list<QWidget *>{
             CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit, IdentifiedCheckBox, SaveButton,
             RemoveButton, ItemTypeComboBox, RowsEdit, ColumnsEdit, ItemDescriptionEdit})
        field->setEnabled(enabling.itemFields);
    SocketedCheckBox->setEnabled(enabling.socketed);
    LoadButton->setEnabled(enabling.load);
    UpdateEquipShapes();
    for (DrawGrid *grid : {StashGrid, InventoryGrid, BeltGrid, CubeGrid})
        grid->update();
}

void ItemEditorWindow::EditByteField(QLineEdit *field, ByteFieldEdit apply, const QString &tooBig,
                                     std::uint32_t (DiabloItem::*stored)() const)
{
    DiabloItem *item = SelectedItem();
    if (!item)
        return;
    const std::int32_t value = integerOf(field);
    if ((mModel.get()->*apply)(value) == ItemEditorModel::ByteEdit::TooBig)
        ShowMessage(window(), tooBig, TooBigCaption);
    // The model may be gone if the editor closed while the message was up.
    if (SelectedItem() == item)
        field->setText(QString::number((item->*stored)()));
}

void ItemEditorWindow::QuantityEditExit()
{
    EditByteField(QuantityEdit, &ItemEditorModel::EditQuantity, QuantityTooBig,
                  &DiabloItem::Quantity);
}

void ItemEditorWindow::CurrentDurabilityEditExit()
{
    EditByteField(CurrentDurabilityEdit, &ItemEditorModel::EditCurrentDurability, DurabilityTooBig,
                  &DiabloItem::CurrentDurability);
}

void ItemEditorWindow::MaxDurabilityEditExit()
{
    EditByteField(MaxDurabilityEdit, &ItemEditorModel::EditMaxDurability, DurabilityTooBig,
                  &DiabloItem::MaxDurability);
}

void ItemEditorWindow::RowsEditExit()
{
    if (DiabloItem *item = SelectedItem()) {
        mModel->EditRows(integerOf(RowsEdit));
        RowsEdit->setText(QString::number(item->Rows()));
    }
}

void ItemEditorWindow::ColumnsEditExit()
{
    if (DiabloItem *item = SelectedItem()) {
        mModel->EditColumns(integerOf(ColumnsEdit));
        ColumnsEdit->setText(QString::number(item->Columns()));
    }
}

void ItemEditorWindow::ItemDescriptionEditExit()
{
    // Descriptions are 8-bit text; Latin-1 maps every byte to one character and back.
    if (mModel)
        mModel->EditDescription(ItemDescriptionEdit->text().toLatin1());
}

void ItemEditorWindow::IdentifiedCheckBoxClick()
{
    if (mModel)
        mModel->EditIdentified(IdentifiedCheckBox->isChecked());
}

void ItemEditorWindow::SocketedCheckBoxClick()
{
    if (mModel)
        mModel->EditSocketed(SocketedCheckBox->isChecked());
}

void ItemEditorWindow::ItemTypeComboBoxChange()
{
    if (mModel)
        mModel->EditItemType(ItemTypeComboBox->currentIndex());
}

void ItemEditorWindow::SaveButtonClick()
{
    DiabloItem *item = SelectedItem();
    if (!item)
        return;
    if (item->IsGemmed())
        ShowMessage(window(), GemmedNotice, GemmedNoticeCaption);
    // In the item file the item came from, with its name, where there is one.
    const QString file = mItemFiles.value(item);
    SaveItemDialog.startFolder =
        file.isEmpty() ? DialogStartFolder() : QFileInfo(file).absolutePath();
    SaveItemDialog.startName = file.isEmpty() ? QString() : QFileInfo(file).fileName();
    const auto path = RunSaveDialog(window(), SaveItemDialog);
    if (path)
        StoreLastFolder(QFileInfo(*path).absolutePath());
    // The item is looked up again: the editor may have closed while the dialog was up.
    if (!path || SelectedItem() != item)
        return;
    QString unconfirmed;
    if (const auto failure = WriteItemFile(*path, *item, &unconfirmed)) {
        ShowMessage(window(), *failure, ItemFileErrorCaption, FileInformativeText(*path, {}));
    } else {
        mItemFiles.insert(item, *path);
        if (!unconfirmed.isEmpty())
            ShowMessage(window(), unconfirmed, ApplicationTitle, FileInformativeText(*path, {}));
    }
}

void ItemEditorWindow::LoadButtonClick()
{
    if (!mModel)
        return;
    if (mModel->ChangeRefusal() == ItemEditorModel::Refusal::Gemmed) {
        ShowMessage(window(), GemmedRefusal, GemmedRefusalCaption);
        return;
    }
    // Into an empty place the item is one more.
    if (!mModel->SelectedItem() && RefusedAnotherItem())
        return;
    OpenItemDialog.places = SaveFolderPlaces();
    OpenItemDialog.startFolder = DialogStartFolder();
    const auto path = RunOpenDialog(window(), OpenItemDialog);
    if (path)
        StoreLastFolder(QFileInfo(*path).absolutePath());
    if (!path || !mModel)
        return;
    std::unique_ptr<DiabloItem> item = ReadItemFile(*path);
    if (!item) {
        // A file too short for an item opens well: the box says what it lacks.
        const QString detail = ItemOpenFailureDetail(*path);
        ShowMessage(window(), LoadOpenFailed, LoadOpenFailed,
                    detail.isEmpty() ? FileInformativeText(*path, {}) : detail);
        return;
    }
    DiabloItem *shown = mModel->LoadItemIntoSelection(std::move(item));
    if (shown)
        mItemFiles.insert(shown, *path);
    if (mModel->Selection().kind != ItemLocation::None)
        ShowSelectedItem(shown);
}

bool ItemEditorWindow::RefusedAnotherItem()
{
    if (mModel->AddRefusal() != ItemEditorModel::Refusal::CountFull)
        return false;
    ShowMessage(window(), CountFullRefusal, CountFullRefusalCaption);
    return true;
}

void ItemEditorWindow::RemoveButtonClick()
{
    if (!mModel)
        return;
    const bool hadItem = mModel->SelectedItem() != nullptr;
    if (mModel->RemoveSelectedItem() == ItemEditorModel::Refusal::Gemmed) {
        ShowMessage(window(), GemmedRefusal, GemmedRefusalCaption);
        return;
    }
    if (hadItem) {
        ShowNoItem();
        ShowSelectedItem(nullptr);
    }
}

void ItemEditorWindow::ShowNoItem()
{
    for (QLineEdit *field : {CurrentDurabilityEdit, MaxDurabilityEdit, QuantityEdit, RowsEdit,
                             ColumnsEdit, ItemDescriptionEdit})
        field->clear();
    // Clearing the boxes raises their click handlers, which store nothing without an item.
    IdentifiedCheckBox->setChecked(false);
    SocketedCheckBox->setChecked(false);
    ItemTypeComboBox->setCurrentIndex(-1);
    RawDataLabel->clear();
}

void ItemEditorWindow::ShowChanges()
{
    if (!mModel)
        return;
    if (const DiabloItem *item = mModel->SelectedItem())
        RawDataLabel->setText(item->RawDataText());
    UpdateEquipShapes();
    for (DrawGrid *grid : {StashGrid, InventoryGrid, BeltGrid, CubeGrid})
        grid->update();
}
