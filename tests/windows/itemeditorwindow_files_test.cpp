// Item files and item changes in the item editor: export, load into a cell or slot, remove,
// the refusals and failures that change nothing, and the changes saved with the character.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/itemeditfixture.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "childwindows.h"
#include "filereader.h"
#include "itemfile.h"
#include "recentfiles.h"
#include "savefile.h"
#include "shape.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

#include <tuple>

using namespace itemeditortest;

// Runs the item editor's Load, Save and Remove buttons against real files in a sandbox folder and
// checks the document, the selection, the colours and the recorded messages afterwards. A test
// queues its file names in dialogs() before it clicks; a file dialog that finds no queued answer
// counts as cancelled. Loaded items are appended to the character's list, so the tests look for a
// new item at its end. Several tests install fault hooks to make reads, writes or single save
// steps fail, and the last one compares a whole saved character with bytes put together by hand.
class ItemEditorWindowFilesTest : public QObject, private ItemEditFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportWritesTheItemFile();
    void exportOfAGemmedItemWarnsFirst();
    void exportFailuresKeepTheOldFile();
    void anExportThatCouldNotBeConfirmedSaysSo();
    void exportThenLoadIntoTheSameCell();
    void loadIntoEmptyCellAndSlot();
    void saveStartsAtTheItemFileOfTheItem();
    void loadBeforeAnySelection();
    void loadFailuresChangeNothing();
    void shortItemFilesLoadOnlyWithAWholeRecord();
    void removeTwiceRemovesOneItem();
    void gemmedItemsAreRefused();
    void itemChangesAreSavedWithTheCharacter();
};

void ItemEditorWindowFilesTest::init()
{
    StartFrame({1100, 800});
}

void ItemEditorWindowFilesTest::cleanup()
{
    FinishWindows();
}

// Exports the same item twice to one path, first bare and then with a size and a description, so
// the second export also has to replace an existing file.
void ItemEditorWindowFilesTest::exportWritesTheItemFile()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[StashItem];
    clickCell(editor->StashGrid, 5, 3);
    const QString target = mSandbox->Path(QStringLiteral("plain.item"));
    dialogs().SaveAnswers.push_back(target);
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    // The recorded request must equal the editor's own dialog settings, so the button opens the
    // dialog without changing them.
    QCOMPARE(dialogs().SaveRequests, QList<FileDialogSpec>{editor->SaveItemDialog});
    QVERIFY(dialogs().Messages.isEmpty());
    const QByteArray bytes = ReadBytes(target);
    // The file is the 27-byte record followed by 12 more bytes, 39 in total. The description comes
    // after that, so the 8 characters of "My sword" make it 47 further down.
    QCOMPARE(bytes.size(), 39);
    QCOMPARE(bytes.left(27), itemBytes(*item));
    QCOMPARE(bytes.right(4), QByteArray(4, '\0'));

    item->SetRows(2);
    item->SetColumns(3);
    item->SetDescription("My sword");
    dialogs().SaveAnswers.push_back(target);
    editor->SaveButton->click();
    QCOMPARE(ReadBytes(target), ItemFileBytes(*item));
    QCOMPARE(ReadBytes(target).size(), 39 + 8);

    // A cancelled dialog writes nothing.
    const QByteArray kept = ReadBytes(target);
    // The item is changed first, so that a write in spite of the cancelled dialog would show up as
    // different file contents.
    item->SetDescription("other");
    editor->SaveButton->click();
    QCOMPARE(ReadBytes(target), kept);
}

void ItemEditorWindowFilesTest::exportOfAGemmedItemWarnsFirst()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    QTest::mouseClick(editor->ChestShape, Qt::LeftButton);
    const QString target = mSandbox->Path(QStringLiteral("gemmed.item"));
    dialogs().SaveAnswers.push_back(target);
    // Starts at -1 to tell a notice that was never shown from one shown at the right time. The
    // callback sets it to the number of file requests made so far, and 0 proves that the notice
    // came before the file dialog.
    int requestsWhileNotice = -1;
    dialogs().WhileMessageShown = [&](const RecordedMessage &) {
        requestsWhileNotice = int(dialogs().SaveRequests.size());
    };
    editor->SaveButton->click();
    QCOMPARE(dialogs().Messages,
             one(QStringLiteral("Selected item is gemmed, and the gems will NOT be saved with it"),
                 QStringLiteral("Notice:")));
    QCOMPARE(requestsWhileNotice, 0);
    // The file still carries the gem bits.
    QCOMPARE(ReadBytes(target), ItemFileBytes(*character->Document().Data().Items[GemmedChest]));
    // Byte 6 is stored unmasked: of the two bits under 0x60 the upper one is set. The export warns
    // about the gems but does not clear these bits; that is left to the load.
    QCOMPARE(std::uint8_t(ReadBytes(target)[6]) & 0x60, 0x40);
}

// Covers two failures with different texts: a write that fails after the file could be opened, and
// a path whose folder does not exist. In the first case the old contents must survive, so the
// export may not empty the target before the new bytes are written.
void ItemEditorWindowFilesTest::exportFailuresKeepTheOldFile()
{
    ItemEditorWindow *editor = openSample();
    clickCell(editor->StashGrid, 5, 3);
    const QString target = mSandbox->Path(QStringLiteral("old.item"));
    QVERIFY(WriteBytes(target, "old item file"));

    // The hook refuses each write.
    SetWriteFaultHook([](std::int64_t, std::int64_t) { return false; });
    dialogs().SaveAnswers.push_back(target);
    editor->SaveButton->click();
    // Removed before the first check, because a failing QCOMPARE leaves the function at once and
    // the hook would then stay on for the tests that follow.
    SetWriteFaultHook(nullptr);
    // Each box names the file.
    QCOMPARE(dialogs().Messages, one(QStringLiteral("Failed to write file"),
                                     QStringLiteral("Error"), QDir::toNativeSeparators(target)));
    QCOMPARE(ReadBytes(target), QByteArray("old item file"));

    dialogs().Messages.clear();
    const QString missing = mSandbox->Path(QStringLiteral("missing/folder/x.item"));
    dialogs().SaveAnswers.push_back(missing);
    editor->SaveButton->click();
    QCOMPARE(dialogs().Messages, one(QStringLiteral("Failed to open file"), QStringLiteral("Error"),
                                     QDir::toNativeSeparators(missing)));
}

// As a character's save does: the file is saved, and the box says what the system could not
// confirm.
void ItemEditorWindowFilesTest::anExportThatCouldNotBeConfirmedSaysSo()
{
#ifdef Q_OS_WIN
    // The fault below is injected into a step that comes after the new file has taken its place,
    // so the test has nothing to fail on this platform.
    QSKIP("the Windows save has no step after its replace that could fail");
#else
    ItemEditorWindow *editor = openSample();
    clickCell(editor->StashGrid, 5, 3);
    const QString target = mSandbox->Path(QStringLiteral("unconfirmed.item"));
    // Each step succeeds except Close. The new contents are in place by then, so the export must
    // leave the complete file and report a doubt, not a failed write.
    SetStepFaultHook([](SaveStep step) { return step != SaveStep::Close; });
    dialogs().SaveAnswers.push_back(target);
    editor->SaveButton->click();
    SetStepFaultHook(nullptr);
    QCOMPARE(ReadBytes(target), ItemFileBytes(*editor->SelectedItem()));
    QCOMPARE(dialogs().Messages.size(), 1);
    const RecordedMessage &told = dialogs().Messages.constFirst();
    // The comparison stops at the opening parenthesis, since the reason that follows comes from
    // the system and can differ between machines.
    QVERIFY2(told.text.startsWith(QStringLiteral("The item was saved, but the system could not "
                                                 "confirm that it reached the disk (")),
             qPrintable(told.text));
    QCOMPARE(told.caption, QStringLiteral("Quillmark"));
#endif
}

// A round trip through a file: the item is exported and then loaded over itself. The loaded copy
// takes its place in the cell and must match it in record, size and description.
void ItemEditorWindowFilesTest::exportThenLoadIntoTheSameCell()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[InventoryItem];
    // Size and description are not part of the 27-byte record, so they come back only if the file
    // carries them separately.
    item->SetRows(2);
    item->SetColumns(1);
    item->SetDescription("Shako");
    // Copied now because the load takes this item out of the character; the old pointer is not
    // used after that.
    const ItemRecord record = item->RawBytes;
    clickCell(editor->InventoryGrid, 2, 1);
    const QString file = mSandbox->Path(QStringLiteral("shako.item"));
    dialogs().SaveAnswers.push_back(file);
    editor->SaveButton->click();

    dialogs().OpenAnswers.push_back(file);
    QTest::mouseClick(editor->LoadButton, Qt::LeftButton);
    QCOMPARE(dialogs().OpenRequests, QList<FileDialogSpec>{editor->OpenItemDialog});
    QVERIFY(dialogs().Messages.isEmpty());
    auto &items = character->Document().Data().Items;
    // One item out and one in leaves the count as it was. The stored count and the length of the
    // list are separate values and must agree.
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
    QCOMPARE(items.size(), std::size_t(SampleCount));
    DiabloItem *loaded = items.back();
    // The selection has to move to the new item, as the one it pointed to is gone.
    QCOMPARE(editor->SelectedItem(), loaded);
    QCOMPARE(loaded->RawBytes, record);
    QCOMPARE(loaded->Rows(), 2);
    QCOMPARE(loaded->Columns(), 1);
    QCOMPARE(loaded->Description(), QByteArray("Shako"));
    QCOMPARE(editor->ItemDescriptionEdit->text(), QStringLiteral("Shako"));
    QCOMPARE(editor->Model()->CellItem(ItemLocation::Inventory, 2, 1), loaded);
    // The earlier item of that cell is still there, where it was.
    QCOMPARE(items[HiddenByLater]->DecodeLocation(), cell(ItemLocation::Inventory, 2, 1));
    QCOMPARE(cellCentre(editor->InventoryGrid, 2, 1), Yellow);
}

// The clicked target decides where a loaded item goes, not the place recorded in the file. One
// file is loaded twice, into an empty belt cell and an empty equipment slot, and gives two
// separate items.
void ItemEditorWindowFilesTest::loadIntoEmptyCellAndSlot()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // An item from the inventory, saved from slot 7 of another character.
    auto ring = placedItem(slot(7), 40);
    // Sets both gem bits in the record, so the file claims gems that it does not contain. The load
    // must clear them, which the IsGemmed check below confirms.
    ring->RawBytes[6] |= 0x60;
    const QString file = writeItemFile(QStringLiteral("ring.item"), *ring);

    clickCell(editor->BeltGrid, 3, 2);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    auto &items = character->Document().Data().Items;
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 1));
    QCOMPARE(items.size(), std::size_t(SampleCount + 1));
    // The file says slot 7, but the item must now carry the belt cell that was clicked.
    QCOMPARE(items.back()->DecodeLocation(), cell(ItemLocation::Belt, 3, 2));
    QVERIFY(!items.back()->IsGemmed());
    QCOMPARE(editor->SelectedItem(), items.back());
    QCOMPARE(editor->QuantityEdit->text(), QStringLiteral("40"));
    QCOMPARE(cellCentre(editor->BeltGrid, 3, 2), Yellow);

    QTest::mouseClick(editor->FeetShape, Qt::LeftButton);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 2));
    // The feet shape stands for slot 9.
    QCOMPARE(items.back()->EquipSlot(), 9u);
    QCOMPARE(items.back()->DecodeLocation(), slot(9));
    QCOMPARE(editor->FeetShape->BrushColor(), Yellow);
    QCOMPARE(editor->FeetShape->PenWidth(), 5);

    // Opening the editor again shows them where they were put.
    CloseChildWindow(editor);
    ItemEditorWindow *again = openEditor(character);
    // New items are appended, so the belt item follows directly after the samples and the feet
    // item comes one place later. The character stays open while the editor is closed, which keeps
    // the list valid.
    QCOMPARE(again->Model()->CellItem(ItemLocation::Belt, 3, 2), items[SampleCount]);
    QCOMPARE(again->Model()->EquippedItem(9), items[SampleCount + 1]);
}

// Save starts in the item file an item came from or was saved to, with its name; an item of
// the character alone starts in the last folder with no name.
void ItemEditorWindowFilesTest::saveStartsAtTheItemFileOfTheItem()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // A folder of its own lets the check tell the item file's folder from the sandbox folder
    // itself.
    QVERIFY(QDir(mSandbox->Folder.path()).mkdir(QStringLiteral("items")));
    auto ring = placedItem(slot(7), 40);
    const QString file = writeItemFile(QStringLiteral("items/ring.item"), *ring);

    clickCell(editor->BeltGrid, 3, 2);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    // No answer is queued, so this dialog is cancelled. Its request is recorded all the same, and
    // the request is what this test looks at.
    editor->SaveButton->click();
    QCOMPARE(dialogs().SaveRequests.size(), 1);
    QCOMPARE(dialogs().SaveRequests.constLast().startFolder, QFileInfo(file).absolutePath());
    QCOMPARE(dialogs().SaveRequests.constLast().startName, QStringLiteral("ring.item"));

    clickCell(editor->StashGrid, 5, 3);
    editor->SaveButton->click();
    QCOMPARE(dialogs().SaveRequests.constLast().startFolder, DialogStartFolder());
    QCOMPARE(dialogs().SaveRequests.constLast().startName, QString());
    // Saved once, it starts there the next time.
    const QString saved = mSandbox->Path(QStringLiteral("sword.item"));
    dialogs().SaveAnswers.push_back(saved);
    // The first click takes the queued answer and saves; the second finds none and serves to
    // record where the dialog starts next.
    editor->SaveButton->click();
    editor->SaveButton->click();
    QCOMPARE(dialogs().SaveRequests.constLast().startFolder, QFileInfo(saved).absolutePath());
    QCOMPARE(dialogs().SaveRequests.constLast().startName, QStringLiteral("sword.item"));
}

// With nothing selected there is no target, so the item keeps the location from its file, stash
// cell 1, 1, and its record stays identical. It joins the character without being selected.
void ItemEditorWindowFilesTest::loadBeforeAnySelection()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    auto stashed = placedItem(cell(ItemLocation::Stash, 1, 1), 50);
    const QString file = writeItemFile(QStringLiteral("stashed.item"), *stashed);
    dialogs().OpenAnswers.push_back(file);
    editor->LoadButton->click();
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 1));
    QCOMPARE(character->Document().Data().Items.back()->RawBytes, stashed->RawBytes);
    QCOMPARE(editor->SelectedItem(), nullptr);
    QCOMPARE(editor->RawDataLabel->text(), QString());
    // The open editor does not redraw the cell, which keeps the colour of an empty one; an editor
    // opened afterwards reads the list again and shows the cell as occupied.
    QCOMPARE(cellCentre(editor->StashGrid, 1, 1), Silver);
    CloseChildWindow(editor);
    ItemEditorWindow *again = openEditor(character);
    QCOMPARE(cellCentre(again->StashGrid, 1, 1), Navy);
}

// Tries a cancelled dialog, a missing file, a folder and two failing reads in turn. An item is
// selected beforehand, so that the selection can be checked as well as the count and the list.
void ItemEditorWindowFilesTest::loadFailuresChangeNothing()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    clickCell(editor->StashGrid, 5, 3);
    DiabloItem *selected = editor->SelectedItem();
    // Cancelled.
    editor->LoadButton->click();
    // Not there, or a folder.
    dialogs().OpenAnswers.push_back(mSandbox->Path(QStringLiteral("missing.item")));
    editor->LoadButton->click();
    dialogs().OpenAnswers.push_back(mSandbox->Folder.path());
    editor->LoadButton->click();
    // A read that fails, on the record or on the description, is no short file.
    auto described = placedItem(cell(ItemLocation::Stash, 1, 1), 50);
    // The file needs a description, otherwise there would be nothing to read at the offset where
    // the second fault sets in.
    described->SetDescription("a description to read");
    const QString file = writeItemFile(QStringLiteral("bad-sector.item"), *described);
    for (const std::int64_t failAt : {std::int64_t(0), std::int64_t(ItemFile::Description)}) {
        // Reads that begin before failAt succeed. With 0 the very first read fails; with the
        // description's offset the record is read and the failure comes after it, which must still
        // leave the character unchanged.
        SetReadFaultHook([failAt](std::int64_t offset, std::int64_t) { return offset < failAt; });
        dialogs().OpenAnswers.push_back(file);
        editor->LoadButton->click();
        SetReadFaultHook({});
    }
    // Each box names the file it could not use.
    const auto failed = [](const QString &path) {
        return RecordedMessage{QStringLiteral("Error opening file"),
                               QStringLiteral("Error opening file"),
                               QDir::toNativeSeparators(path)};
    };
    // Four boxes for five dialogs: the cancelled one says nothing.
    QCOMPARE(dialogs().Messages,
             (QList<RecordedMessage>{failed(mSandbox->Path(QStringLiteral("missing.item"))),
                                     failed(mSandbox->Folder.path()), failed(file), failed(file)}));
    QCOMPARE(dialogs().OpenRequests.size(), 5);
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
    QCOMPARE(editor->SelectedItem(), selected);
}

// The limit is the 27-byte record. Below it, with 0, 1 or 26 bytes, the load is refused; with 27,
// or with 38, one byte less than the full 39, the item loads with an empty description.
void ItemEditorWindowFilesTest::shortItemFilesLoadOnlyWithAWholeRecord()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    const QByteArray full = ItemFileBytes(*placedItem(slot(2), 60));
    // The file opened, so the box says what it lacks.
    const RecordedMessage failed{QStringLiteral("Error opening file"),
                                 QStringLiteral("Error opening file"),
                                 QStringLiteral("An item file holds at least 27 bytes.")};
    // Fewer bytes than a record hold no item: refused into an occupied cell and an empty one,
    // with nothing changed.
    for (int size : {0, 1, 26}) {
        const QString file = mSandbox->Path(QStringLiteral("short%1.item").arg(size));
        QVERIFY(WriteBytes(file, full.left(size)));
        // The stash cell holds an item and the cube cell is empty, so the refusal is tested both
        // where a load would replace something and where it would add.
        for (const auto &[grid, column, row] :
             {std::tuple{editor->StashGrid, 5, 3}, std::tuple{editor->CubeGrid, 0, 0}}) {
            clickCell(grid, column, row);
            // Null for the empty cube cell, which must still be null after the refusal.
            DiabloItem *selected = editor->SelectedItem();
            dialogs().Messages.clear();
            dialogs().OpenAnswers.push_back(file);
            editor->LoadButton->click();
            QCOMPARE(dialogs().Messages, QList<RecordedMessage>{failed});
            QCOMPARE(editor->SelectedItem(), selected);
            QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
            QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
        }
    }
    dialogs().Messages.clear();
    for (int size : {27, 38}) {
        const QString file = mSandbox->Path(QStringLiteral("short%1.item").arg(size));
        QVERIFY(WriteBytes(file, full.left(size)));
        clickCell(editor->CubeGrid, 0, 0);
        dialogs().OpenAnswers.push_back(file);
        editor->LoadButton->click();
        DiabloItem *loaded = editor->SelectedItem();
        QVERIFY(loaded);
        // The file was made from an item in slot 2; the clicked cube cell takes precedence.
        QCOMPARE(loaded->DecodeLocation(), cell(ItemLocation::Cube, 0, 0));
        QCOMPARE(loaded->Quantity(), 60u);
        QVERIFY(loaded->Description().isEmpty());
    }
    // The second load replaced the first in that cell.
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount + 1));
    QVERIFY(dialogs().Messages.isEmpty());
}

// After the first removal nothing is selected and the button is disabled, so the second click must
// not take out a neighbour. Load stays enabled, since the emptied slot can take a new item.
void ItemEditorWindowFilesTest::removeTwiceRemovesOneItem()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    // Once the item is removed, this pointer serves for comparing addresses and is no longer
    // dereferenced.
    DiabloItem *ring = character->Document().Data().Items[RingItem];
    QTest::mouseClick(editor->RingShape2, Qt::LeftButton);
    QCOMPARE(editor->SelectedItem(), ring);
    QTest::mouseClick(editor->RemoveButton, Qt::LeftButton);
    editor->RemoveButton->click();
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount - 1));
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount - 1));
    for (const auto &item : character->Document().Data().Items)
        QVERIFY(item != ring);
    QCOMPARE(editor->SelectedItem(), nullptr);
    QVERIFY(!editor->RemoveButton->isEnabled());
    QVERIFY(editor->LoadButton->isEnabled());
    QCOMPARE(editor->RingShape2->BrushColor(), Grey);
    QVERIFY(dialogs().Messages.isEmpty());
    // The count follows the removal.
    QCOMPARE(character->ItemCountCaption->text(), QStringLiteral("Number of items: 10"));
}

// Remove and Load both refuse a gemmed item with the same message and leave the count, the list
// and the selection alone.
void ItemEditorWindowFilesTest::gemmedItemsAreRefused()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    QTest::mouseClick(editor->ChestShape, Qt::LeftButton);
    editor->RemoveButton->click();
    QCOMPARE(dialogs().Messages, QList<RecordedMessage>{GemmedRefusal});
    // The Load button is disabled; its handler refuses as well, before any dialog.
    editor->LoadButtonClick();
    QCOMPARE(dialogs().Messages, (QList<RecordedMessage>{GemmedRefusal, GemmedRefusal}));
    QVERIFY(dialogs().OpenRequests.isEmpty());
    QCOMPARE(character->Document().Data().ItemCount, std::uint16_t(SampleCount));
    QCOMPARE(character->Document().Data().Items.size(), std::size_t(SampleCount));
    QCOMPARE(editor->SelectedItem(), character->Document().Data().Items[GemmedChest]);
}

// Combines a removal, a load into an empty slot and a load over an existing item, then saves and
// compares the complete file. This fixes the order of the records as well as their contents.
void ItemEditorWindowFilesTest::itemChangesAreSavedWithTheCharacter()
{
    QString file;
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(&file, &character);
    const QByteArray original = ReadBytes(file);
    // Cuts one record out of the file as it was before the changes.
    const auto record = [&](int index) {
        return original.mid(FirstItemOffset + index * ItemRecordSize, ItemRecordSize);
    };

    // Remove the head, load a new item into the empty amulet slot and one over the cube item.
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    editor->RemoveButton->click();
    auto amulet = placedItem(cell(ItemLocation::Inventory, 0, 0), 70);
    const QString amuletFile = writeItemFile(QStringLiteral("amulet.item"), *amulet);
    QTest::mouseClick(editor->AmuletShape, Qt::LeftButton);
    dialogs().OpenAnswers.push_back(amuletFile);
    editor->LoadButton->click();
    clickCell(editor->CubeGrid, 2, 3);
    dialogs().OpenAnswers.push_back(amuletFile);
    editor->LoadButton->click();
    QVERIFY(character->SaveCharacterData(QString()));

    // The two expected records are the file's record with only the location changed: slot 2 for
    // the amulet shape, and cube cell 2, 3.
    DiabloItem inAmuletSlot(amulet->RawBytes);
    inAmuletSlot.SetLocation(slot(2));
    DiabloItem inCube(amulet->RawBytes);
    inCube.SetLocation(cell(ItemLocation::Cube, 2, 3));
    QByteArray expected = original.left(ItemCountOffset);
    // The head is removed and the amulet added; the load over the cube item changes nothing in the
    // count.
    const std::uint16_t count = SampleCount - 1 + 1;
    // The count is stored as two bytes with the low byte first, so 11 is written as 0B 00.
    expected.append(char(count & 0xFF)).append(char(count >> 8));
    // The remaining items keep their old order. The replaced cube item leaves its place in the
    // list, and the new items follow at the end in the order they were loaded.
    for (int index = 0; index < SampleCount; ++index)
        if (index != HeadItem && index != CubeItem)
            expected += record(index);
    expected += itemBytes(inAmuletSlot);
    expected += itemBytes(inCube);
    // Whatever came after the last item record in the old file must follow unchanged.
    expected += original.mid(FirstItemOffset + SampleCount * ItemRecordSize);
    QCOMPARE(ReadBytes(file), expected);
}

QUILLMARK_TEST_MAIN(ItemEditorWindowFilesTest)
#include "itemeditorwindow_files_test.moc"
