// The fields of the selected item in the item editor: what they show, what they store on exit,
// what they refuse, and that their edits are saved with the character.

#include "support/characterfixture.h"
#include "support/focus.h"
#include "support/itemeditfixture.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "childwindows.h"
#include "shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>

using namespace itemeditortest;

// Drives the item editor with simulated clicks and keys and compares what its fields show with the
// item records behind them. The tests open a sample character, select an item through its grid
// cell or body shape, type into a field and move the focus away, because leaving a text field is
// what stores its value. Messages, error boxes and file requests are read back from dialogs(),
// which also holds the queued answers for file dialogs. Item pointers come from the character's
// own document, so a change seen through them has really reached the character, and the last two
// tests follow such changes into the saved files.
class ItemEditorWindowFieldsTest : public QObject, private ItemEditFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function, and around each data row as well,
    // so the rows of byteFieldsCommitOnExit start from a newly opened sample and not from the
    // previous row's edits.
    void init();
    void cleanup();

    void fieldsBeforeTheFirstSelection();
    void aGemmedItemCannotBeSocketedOrReplaced();
    // Qt Test pairs this with byteFieldsCommitOnExit by the _data suffix, so the two names must be
    // changed together.
    void byteFieldsCommitOnExit_data();
    void byteFieldsCommitOnExit();
    void maxDurabilityLeavesCurrentDurabilityAlone();
    void aTextThatIsNoNumberIsAnError();
    void fieldsWithoutSelectedItemDoNothing();
    void checkBoxesTypeSizeAndDescription();
    void editsAreSavedWithTheCharacter();
    void frameSavesTheEditorsCharacter();
};

void ItemEditorWindowFieldsTest::init()
{
    StartFrame({1100, 800});
}

void ItemEditorWindowFieldsTest::cleanup()
{
    FinishWindows();
}

// Checks the editor as it stands after opening, with no cell or shape clicked yet. The type box
// and the three buttons are enabled from the start, while the fields that write into an item are
// not.
void ItemEditorWindowFieldsTest::fieldsBeforeTheFirstSelection()
{
    ItemEditorWindow *editor = openSample();
    QVERIFY(editor);
    for (QWidget *field :
         std::initializer_list<QWidget *>{editor->ItemTypeComboBox, editor->LoadButton,
                                          editor->SaveButton, editor->RemoveButton})
        QVERIFY2(field->isEnabled(), qPrintable(field->objectName()));
    // The item's text fields and boxes wait for an item to store what they take in.
    for (QWidget *field : std::initializer_list<QWidget *>{
             editor->CurrentDurabilityEdit, editor->MaxDurabilityEdit, editor->QuantityEdit,
             editor->RowsEdit, editor->ColumnsEdit, editor->ItemDescriptionEdit,
             editor->SocketedCheckBox, editor->IdentifiedCheckBox})
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
    // The text fields must be empty and not show a 0, which would look like the value of some
    // item.
    for (QLineEdit *field :
         {editor->CurrentDurabilityEdit, editor->MaxDurabilityEdit, editor->QuantityEdit,
          editor->RowsEdit, editor->ColumnsEdit, editor->ItemDescriptionEdit})
        QVERIFY(field->text().isEmpty());
    QCOMPARE(editor->RawDataLabel->text(), QString());
    QCOMPARE(editor->SelectedItem(), nullptr);
    // Save and Remove do nothing without a selected item.
    QTest::mouseClick(editor->SaveButton, Qt::LeftButton);
    QTest::mouseClick(editor->RemoveButton, Qt::LeftButton);
    QVERIFY(dialogs().SaveRequests.isEmpty());
    QVERIFY(dialogs().Messages.isEmpty());
    // The item count is the proof that the click on Remove took nothing out of the document.
    QCOMPARE(editor->ViewedDocument()->Data().Items.size(), std::size_t(SampleCount));
}

// Loading would replace the gemmed item, so the Load button is disabled along with the socketed
// box. The remaining controls checked here stay enabled, Remove included: it answers a click on a
// gemmed item with a refusal message.
void ItemEditorWindowFieldsTest::aGemmedItemCannotBeSocketedOrReplaced()
{
    ItemEditorWindow *editor = openSample();
    QTest::mouseClick(editor->ChestShape, Qt::LeftButton);
    // Guards the sample itself: if the chest item carried no gems, the checks below would say
    // nothing about gemmed items.
    QVERIFY(editor->SelectedItem()->IsGemmed());
    QVERIFY(!editor->SocketedCheckBox->isEnabled());
    QVERIFY(!editor->LoadButton->isEnabled());
    QVERIFY(editor->SaveButton->isEnabled());
    QVERIFY(editor->RemoveButton->isEnabled());
    QVERIFY(editor->IdentifiedCheckBox->isEnabled());
}

// The columns are the field's object name, the typed text, the expected message (empty for none)
// and the value the item must hold afterwards. A refused row therefore expects the sample item's
// own value: quantity 3, current durability 103 or maximum durability 203.
void ItemEditorWindowFieldsTest::byteFieldsCommitOnExit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("stored");
    const QString quantity = QStringLiteral("Max quantity is 255");
    const QString durability = QStringLiteral("Max durability is 255");
    QTest::newRow("quantity 256") << "QuantityEdit"
                                  << "256" << quantity << 3;
    QTest::newRow("quantity 999") << "QuantityEdit"
                                  << "999" << quantity << 3;
    QTest::newRow("quantity 255") << "QuantityEdit"
                                  << "255" << QString() << 255;
    // A negative number is accepted and stored modulo 256: -1 becomes 256 - 1 = 255, and -99 in
    // the next row becomes 256 - 99 = 157. The limit message is for numbers above 255.
    QTest::newRow("quantity -1") << "QuantityEdit"
                                 << "-1" << QString() << 255;
    QTest::newRow("quantity -99") << "QuantityEdit"
                                  << "-99" << QString() << 157;
    QTest::newRow("quantity 0") << "QuantityEdit"
                                << "0" << QString() << 0;
    QTest::newRow("current 256") << "CurrentDurabilityEdit"
                                 << "256" << durability << 103;
    QTest::newRow("current 7") << "CurrentDurabilityEdit"
                               << "7" << QString() << 7;
    QTest::newRow("max 300") << "MaxDurabilityEdit"
                             << "300" << durability << 203;
    QTest::newRow("max 255") << "MaxDurabilityEdit"
                             << "255" << QString() << 255;
}

// Types one row's text into its field, moves the focus away, and then checks the item, the field's
// text, the message and the whole record. For "256" in the quantity field, the message appears,
// the item keeps 3 and the field goes back to showing 3.
void ItemEditorWindowFieldsTest::byteFieldsCommitOnExit()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, stored);
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[InventoryItem];
    // Two sample items lie in this cell; the later one, InventoryItem, is the one that gets
    // selected.
    clickCell(editor->InventoryGrid, 2, 1);
    // The lookup goes by object name, so the names in the data rows must match those of the
    // editor's widgets.
    auto *edit = editor->findChild<QLineEdit *>(field);
    // A copy of the bytes, not a reference, so it still holds the old state after the commit.
    const ItemRecord before = item->RawBytes;

    QVERIFY(FocusInActiveWindow(edit));
    // Without the selection the typed digits would join the number already shown, for example 3
    // and 256 into 3256.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // Nothing is stored while the field has the focus.
    QCOMPARE(item->RawBytes, before);
    // Moving the focus is the commit. The checks below follow at once, so the value must be stored
    // within the focus change itself.
    editor->RowsEdit->setFocus(Qt::TabFocusReason);

    const std::uint32_t value = field == "QuantityEdit"            ? item->Quantity()
                                : field == "CurrentDurabilityEdit" ? item->CurrentDurability()
                                                                   : item->MaxDurability();
    QCOMPARE(int(value), stored);
    QCOMPARE(edit->text(), QString::number(stored));
    if (message.isEmpty())
        QVERIFY(dialogs().Messages.isEmpty());
    else
        QCOMPARE(dialogs().Messages, one(message, QStringLiteral("Number too big")));
    // Only the edited field changed in the record.
    DiabloItem expected(before);
    // The expected record is the old one with a single setter applied. Comparing whole records
    // then catches a commit that spills into neighbouring bits, which reading back the one value
    // would miss.
    if (field == "QuantityEdit")
        expected.SetQuantity(std::uint32_t(stored));
    else if (field == "CurrentDurabilityEdit")
        expected.SetCurrentDurability(std::uint32_t(stored));
    else
        expected.SetMaxDurability(std::uint32_t(stored));
    QCOMPARE(item->RawBytes, expected.RawBytes);
}

// The two durabilities are independent: storing a maximum of 200 must neither cap nor rescale the
// current value, which stays 106 both in the item and in its field.
void ItemEditorWindowFieldsTest::maxDurabilityLeavesCurrentDurabilityAlone()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    typeAndLeave(editor->MaxDurabilityEdit, QStringLiteral("200"), editor->QuantityEdit);
    DiabloItem *head = character->Document().Data().Items[HeadItem];
    QCOMPARE(head->MaxDurability(), 200u);
    QCOMPARE(head->CurrentDurability(), 106u);
    QCOMPARE(editor->MaxDurabilityEdit->text(), QStringLiteral("200"));
    QCOMPARE(editor->CurrentDurabilityEdit->text(), QStringLiteral("106"));
}

// Text that cannot be converted raises an error box, recorded in ErrorBoxes, and not one of the
// editor's own messages, which go to Messages. The item keeps its record and its size, and both a
// byte field and a size field are tried.
void ItemEditorWindowFieldsTest::aTextThatIsNoNumberIsAnError()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[CubeItem];
    clickCell(editor->CubeGrid, 2, 3);
    const ItemRecord before = item->RawBytes;
    for (QLineEdit *edit : {editor->QuantityEdit, editor->RowsEdit}) {
        // Emptied before each entry, since the checks expect exactly one box per attempt.
        dialogs().ErrorBoxes.clear();
        edit->clear();
        typeAndLeave(edit, QStringLiteral("x"), editor->MaxDurabilityEdit);
        // The QTRY form keeps the event loop running until the box is there, so the check also
        // holds if the box comes up after the focus has moved.
        QTRY_COMPARE(dialogs().ErrorBoxes, one(QStringLiteral("'x' is not a valid integer value."),
                                               QStringLiteral("Quillmark")));
        // Unlike a number that is too big, the bad text is left in the field and not replaced by
        // the stored value.
        QCOMPARE(edit->text(), QStringLiteral("x"));
        dialogs().ErrorBoxes.clear();
        // An empty field is no number either.
        edit->clear();
        typeAndLeave(edit, QString(), editor->CurrentDurabilityEdit);
        QTRY_COMPARE(dialogs().ErrorBoxes.size(), 1);
        QCOMPARE(dialogs().ErrorBoxes[0].text, QStringLiteral("'' is not a valid integer value."));
    }
    QCOMPARE(item->RawBytes, before);
    QCOMPARE(item->Rows(), 0);
    QVERIFY(dialogs().Messages.isEmpty());
}

// Tries to type into and click the disabled controls, then compares each item's record with a copy
// taken before. Typing 999 would bring up the limit message if a field took it in.
void ItemEditorWindowFieldsTest::fieldsWithoutSelectedItemDoNothing()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    std::vector<ItemRecord> before;
    for (const auto &item : character->Document().Data().Items)
        before.push_back(item->RawBytes);
    // Gives the focus to an enabled widget first. The disabled fields cannot take it, and the Tab
    // key below is sent to whichever widget holds the focus, so there has to be one.
    QVERIFY(FocusInActiveWindow(editor->BeltGrid));
    for (QLineEdit *field : {editor->QuantityEdit, editor->MaxDurabilityEdit}) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("999"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    editor->IdentifiedCheckBox->click();
    editor->SocketedCheckBox->click();
    // An absence cannot be waited for with QTRY, so the event loop runs briefly to let a late
    // error box arrive before the lists are checked for being empty.
    QTest::qWait(10);
    QVERIFY(dialogs().Messages.isEmpty());
    QVERIFY(dialogs().ErrorBoxes.isEmpty());
    QVERIFY(editor->QuantityEdit->text().isEmpty());
    QVERIFY(editor->MaxDurabilityEdit->text().isEmpty());
    QVERIFY(!character->IsModified());
    for (std::size_t i = 0; i < before.size(); ++i)
        QCOMPARE(character->Document().Data().Items[i]->RawBytes, before[i]);
}

// Works through the remaining controls on the belt item, reading the item directly after each
// step.
void ItemEditorWindowFieldsTest::checkBoxesTypeSizeAndDescription()
{
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(nullptr, &character);
    DiabloItem *item = character->Document().Data().Items[BeltItem];
    clickCell(editor->BeltGrid, 1, 0);

    // The click lands near the left edge, on the box itself. A click in the middle of the widget
    // could fall beside the label, where a check box does not react.
    QTest::mouseClick(editor->IdentifiedCheckBox, Qt::LeftButton, {},
                      QPoint(6, editor->IdentifiedCheckBox->height() / 2));
    QCOMPARE(item->Identified(), 1u);
    QTest::mouseClick(editor->SocketedCheckBox, Qt::LeftButton, {},
                      QPoint(6, editor->SocketedCheckBox->height() / 2));
    QCOMPARE(item->Socketed(), 1u);
    editor->SocketedCheckBox->click();
    QCOMPARE(item->Socketed(), 0u);

    // The user's pick of "Ring (0x119)" stores 281; setting the index from code stores nothing.
    const int ring = editor->ItemTypeComboBox->findText(QStringLiteral("Ring (0x119)"));
    // The list position equals the type code: 0x119 is 256 + 25 = 281.
    QCOMPARE(ring, 281);
    QVERIFY(FocusInActiveWindow(editor->ItemTypeComboBox));
    // Starts one entry above the ring, so that a single Down key reaches it. The item must still
    // have its type 4 here, and the key press, as the user's own choice, then stores 281.
    editor->ItemTypeComboBox->setCurrentIndex(ring - 1);
    QCOMPARE(item->ItemType(), 4u);
    QTest::keyClick(editor->ItemTypeComboBox, Qt::Key_Down);
    QCOMPARE(editor->ItemTypeComboBox->currentIndex(), ring);
    QCOMPARE(item->ItemType(), 281u);

    typeAndLeave(editor->RowsEdit, QStringLiteral("3"), editor->ColumnsEdit);
    QCOMPARE(item->Rows(), 3);
    // A lone minus sign can be typed, as the start of a negative number, but does not convert.
    // Columns stays 0, and the entry of 2 afterwards shows that the field still works after the
    // error.
    typeAndLeave(editor->ColumnsEdit, QStringLiteral("-"), editor->RowsEdit);
    QTRY_COMPARE(dialogs().ErrorBoxes.size(), 1);
    QCOMPARE(item->Columns(), 0);
    typeAndLeave(editor->ColumnsEdit, QStringLiteral("2"), editor->RowsEdit);
    QCOMPARE(item->Columns(), 2);
    // A code set from outside the field's typed limit still shows whole.
    item->SetRows(-12);
    // Selecting another item and coming back makes the editor fill its fields from the item again.
    QTest::mouseClick(editor->HeadShape, Qt::LeftButton);
    clickCell(editor->BeltGrid, 1, 0);
    QCOMPARE(editor->RowsEdit->text(), QStringLiteral("-12"));

    const QString longText(5000, QLatin1Char('d'));
    QVERIFY(FocusInActiveWindow(editor->ItemDescriptionEdit));
    // The last character lies outside ASCII and must be stored as the single byte 0xFF, not as the
    // two bytes UTF-8 would use. The result is 5001 bytes long, which also shows that a long
    // description is not cut.
    editor->ItemDescriptionEdit->setText(longText + QStringLiteral("\u00FF"));
    QVERIFY(item->Description().isEmpty());
    editor->RowsEdit->setFocus(Qt::TabFocusReason);
    QCOMPARE(item->Description(), QByteArray(5000, 'd') + '\xFF');
}

// Builds the expected file from the bytes read before the edits, replacing one item record, and
// compares whole files. A save that touched anything else in the file would fail here.
void ItemEditorWindowFieldsTest::editsAreSavedWithTheCharacter()
{
    QString file;
    CharacterWindow *character = nullptr;
    ItemEditorWindow *editor = openSample(&file, &character);
    QByteArray expected = ReadBytes(file);
    clickCell(editor->StashGrid, 5, 3);
    typeAndLeave(editor->QuantityEdit, QStringLiteral("42"), editor->MaxDurabilityEdit);
    typeAndLeave(editor->MaxDurabilityEdit, QStringLiteral("250"), editor->QuantityEdit);
    editor->IdentifiedCheckBox->click();
    QVERIFY(character->SaveCharacterData(QString()));

    // Reads the stash item straight out of the old file: records have a fixed size and stand in
    // list order, so item n begins at FirstItemOffset + n * ItemRecordSize.
    DiabloItem reference(reinterpret_cast<const std::uint8_t *>(expected.constData()) +
                         FirstItemOffset + StashItem * ItemRecordSize);
    reference.SetQuantity(42);
    reference.SetMaxDurability(250);
    reference.SetIdentified(1);
    expected.replace(FirstItemOffset + StashItem * ItemRecordSize, ItemRecordSize,
                     itemBytes(reference));
    QCOMPARE(ReadBytes(file), expected);
}

// With the editor as the current window, the frame's File commands must act on the character the
// editor belongs to. A second open character is there to show that its file and name are left
// alone.
void ItemEditorWindowFieldsTest::frameSavesTheEditorsCharacter()
{
    QString file;
    CharacterWindow *character = nullptr;
    const QString other =
        mSandbox->WriteCharacter(QStringLiteral("other.d2s"), SampleCharacter(1, 1));
    ItemEditorWindow *editor = openSample(&file, &character);
    CharacterWindow *second = openCharacter(other);
    const QByteArray otherBytes = ReadBytes(other);
    // Opening the second character came after the editor, so the editor is brought forward before
    // the File commands are used.
    BringChildWindowToFront(editor);
    QCOMPARE(mFrame->ClientArea->currentSubWindow(), ChildWindowFrame(editor));
    QVERIFY(mFrame->FileSaveItem->isEnabled());
    QVERIFY(mFrame->FileSaveAsItem->isEnabled());

    clickCell(editor->CubeGrid, 2, 3);
    editor->IdentifiedCheckBox->click();
    // A value still being typed in the editor stays in its field.
    QVERIFY(FocusInActiveWindow(editor->QuantityEdit));
    editor->QuantityEdit->selectAll();
    QTest::keyClicks(editor->QuantityEdit, QStringLiteral("77"));
    // Triggering the action does not move the focus, so the typed 77 is not committed and the
    // saved quantity is still 5, while the check box change is in the file.
    mFrame->FileSaveItem->trigger();
    QCOMPARE(ReadBytes(file), CharacterFileBytes(character->Document().Data()));
    QCOMPARE(character->Document().Data().Items[CubeItem]->Identified(), 1u);
    QCOMPARE(character->Document().Data().Items[CubeItem]->Quantity(), 5u);
    QCOMPARE(ReadBytes(other), otherBytes);

    const QString copy = mSandbox->Path(QStringLiteral("copy.d2s"));
    dialogs().SaveAnswers.push_back(copy);
    mFrame->FileSaveAsItem->trigger();
    QCOMPARE(ReadBytes(copy), CharacterFileBytes(character->Document().Data()));
    // Save As moves the character to the new name; the other document keeps its own.
    QCOMPARE(character->Document().FileName(), copy);
    QCOMPARE(second->Document().FileName(), other);
    QVERIFY(dialogs().Messages.isEmpty());

    // File > Close with the editor current closes the editor only.
    QPointer<ItemEditorWindow> guard(editor);
    BringChildWindowToFront(editor);
    mFrame->FileCloseItem->trigger();
    QTRY_VERIFY(!guard);
    QCOMPARE(character->ItemEditor(), nullptr);
    QCOMPARE(mFrame->ClientArea->subWindowList().size(), 2);
}

QUILLMARK_TEST_MAIN(ItemEditorWindowFieldsTest)
#include "itemeditorwindow_fields_test.moc"
