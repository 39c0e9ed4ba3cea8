// Keyboard use of every window: the menus' "&" letters open the menus and pick their items,
// Tab moves through each window's controls in the order they are read, and every edit field,
// drop-down list and grid carries the label that stands beside it as its accessible name.

#include "support/fakedialogs.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "characterwindow.h"
#include "controls.h"
#include "drawgrid.h"
#include "framewindow.h"
#include "itemeditorwindow.h"
#include "samplecharacters.h"
#include "sheet.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The window's controls in the order Tab visits them, starting from the first.
const QStringList CharacterWindowTabOrder = {
    // the left half, row by row; the attributes and the life and mana pairs down their columns
    "CharNameEdit", "LevelEdit", "CharSelectLevelEdit", "DifficultyComboBox", "ExperienceEdit",
    "ClassComboBox", "StatPointsEdit", "StrengthEdit", "EnergyEdit", "DexterityEdit",
    "VitalityEdit", "LifeEdit", "MaxLifeEdit", "ManaEdit", "MaxManaEdit", "StaminaEdit",
    "MaxStaminaEdit", "GoldPersonEdit", "GoldStashEdit", "SkillPointsEdit", "SkillComboBox",
    "SkillEdit", "ItemEditButton",
    // the game's rules below them; Match shows, as this character's experience does not fit
    // its level
    "HardcoreCheckBox", "DiedCheckBox", "ExperienceMatchButton",
    // the acts group: its top row, the waypoints down their two columns and the one below
    "ActComboBox", "ActDifficultyComboBox", "ActEnabledCheckBox", "WayPoint1CheckBox",
    "WayPoint2CheckBox", "WayPoint3CheckBox", "WayPoint4CheckBox", "WayPoint5CheckBox",
    "WayPoint6CheckBox", "WayPoint7CheckBox", "WayPoint8CheckBox", "WayPoint9CheckBox",
    // the quest group: the list, the rows above the stages, the stages down their columns with
    // the COW LEVEL button between them, the row below
    "QuestSelectionComboBox", "QuestStartedCheckBox", "QuestCompleteCheckBox1",
    "QuestCompleteCheckBox2", "RewardCheckBox", "Stage1CheckBox", "Stage2CheckBox",
    "Stage3CheckBox", "CowButton", "Stage4CheckBox", "Stage5CheckBox", "Stage6CheckBox",
    "MultiplayerDoneCheckBox"};

const QStringList ItemEditorTabOrder = {
    // the middle column, then the right one, then the grids of the bottom row
    "BeltGrid", "CubeGrid", "CurrentDurabilityEdit", "MaxDurabilityEdit", "QuantityEdit",
    "SocketedCheckBox", "IdentifiedCheckBox", "RowsEdit", "ColumnsEdit", "LoadButton", "SaveButton",
    "RemoveButton", "StashGrid", "InventoryGrid",
    // the equipment slots row by row, as the figure shows them
    "HeadShape", "AmuletShape", "WeaponShape", "ChestShape", "ShieldShape", "RingShape1",
    "BeltShape", "RingShape2", "HandShape", "FeetShape",
    // the fields below the grids
    "ItemDescriptionEdit", "ItemTypeComboBox"};

enum class Window { Character, ItemEditor };

bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The letter an "&" marks in a caption, as a key; 0 when there is none.
int mnemonicKey(const QString &caption)
{
    const QKeySequence sequence = QKeySequence::mnemonic(caption);
    if (sequence.isEmpty())
        return 0;
    return sequence[0].key();
}

// The menu's items that are not separators and not the Window menu's list of child windows.
QList<QAction *> fixedItems(const QMenu *menu)
{
    QList<QAction *> items;
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator() && !item->objectName().isEmpty())
            items.append(item);
    }
    return items;
}

} // namespace

class KeyboardTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuAcceleratorsAreThereAndUnique();
    void menuAccelerators_data();
    void menuAccelerators();
    void childWindowListHasNumberAccelerators();
    void frameControlsTakeNoTabStops();
    void tabOrder_data();
    void tabOrder();
    void labelsNameTheirFields_data();
    void labelsNameTheirFields();
    void everyFieldListAndGridIsNamed_data();
    void everyFieldListAndGridIsNamed();

private:
    [[nodiscard]] QWidget *windowUnderTest(Window which);

    QString mPath;
    std::unique_ptr<ModalWatchdog> mWatchdog;
    CharacterWindow *mCharacter = nullptr;
};

void KeyboardTest::init()
{
    StartFrame();
    if (QTest::currentTestFailed())
        return;
    mPath = mSandbox->Path(QStringLiteral("Isolde.d2s"));
    // Experience off its level, so that Match shows and takes its place in the order.
    CharacterData character = ShowcaseCharacter();
    QVERIFY(CommitValue(character, SheetValue::Experience, QStringLiteral("2350000")).ok());
    QVERIFY(!WriteCharacterFile(mPath, character));
    mWatchdog = std::make_unique<ModalWatchdog>();
    mCharacter = mFrame->CreateCharacterWindow(mPath);
    QVERIFY(mCharacter);
    QVERIFY(activate(mFrame.get()));
}

void KeyboardTest::cleanup()
{
    mCharacter = nullptr;
    CloseWindows();
    mWatchdog.reset();
    FinishWindows();
}

QWidget *KeyboardTest::windowUnderTest(Window which)
{
    if (which == Window::Character)
        return mCharacter;
    mCharacter->ItemEditButtonClick();
    ItemEditorWindow *editor = mCharacter->ItemEditor();
    if (!editor)
        return nullptr;
    // An item is selected, so that every field of the editor is enabled: the broad sword in
    // the bottom row of the stash.
    editor->StashGrid->SelectCell(1, 3);
    return editor;
}

void KeyboardTest::menuAcceleratorsAreThereAndUnique()
{
    QList<QMenu *> menus;
    QSet<int> menuKeys;
    for (QAction *menuItem : mFrame->MenuBar->actions()) {
        const int key = mnemonicKey(menuItem->text());
        QVERIFY2(key, qPrintable(menuItem->text()));
        QVERIFY2(!menuKeys.contains(key), qPrintable(menuItem->text()));
        menuKeys.insert(key);
        menus.append(menuItem->menu());
    }
    QCOMPARE(menus.size(), 5);
    for (const QMenu *menu : menus) {
        QSet<int> keys;
        for (const QAction *item : fixedItems(menu)) {
            const int key = mnemonicKey(item->text());
            QVERIFY2(key, qPrintable(item->objectName()));
            QVERIFY2(!keys.contains(key), qPrintable(item->objectName()));
            keys.insert(key);
        }
    }
}

void KeyboardTest::menuAccelerators_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    FrameWindow frame;
    for (const QMenu *menu : {frame.FileMenu, frame.EditMenu, frame.WindowMenu, frame.HelpMenu}) {
        for (const QAction *item : fixedItems(menu)) {
            const QString row = menu->objectName() + QLatin1Char('/') + item->objectName();
            QTest::newRow(qPrintable(row)) << menu->objectName() << item->objectName();
        }
    }
}

void KeyboardTest::menuAccelerators()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    auto *popup = mFrame->findChild<QMenu *>(menu);
    auto *action = mFrame->findChild<QAction *>(item);
    QVERIFY(popup && action);
    if (item == QStringLiteral("EditUndoItem") || item == QStringLiteral("EditRedoItem")) {
        // Undo and Redo are enabled by a change to take back and one to make again.
        for (int i = 0; i < 2; ++i) {
            mCharacter->Document().Data().Gold += 1;
            mCharacter->Document().RecordStep();
        }
        mCharacter->Document().Undo();
        mFrame->UpdateUndoItems();
    }
    // Restore Backup is enabled by a backup, which the first save keeps.
    if (item == QStringLiteral("FileRestoreBackupItem")) {
        mFrame->FileSaveItem->trigger();
        mFrame->UpdateFileItems();
    }
    QVERIFY2(action->isEnabled(), "a character window is open: every command is enabled");
    QSignalSpy triggered(action, &QAction::triggered);

    QTest::keyClick(mFrame.get(), Qt::Key(mnemonicKey(popup->title())), Qt::AltModifier);
    QTRY_VERIFY(popup->isVisible());
    // A letter that two items of the menu share moves between them, and Enter takes the one
    // reached ("Open &Recent" and "&Reload").
    const auto key = Qt::Key(mnemonicKey(action->text()));
    QTest::keyClick(popup, key);
    for (int i = 0; i < 3 && triggered.isEmpty() && popup->activeAction() != action; ++i)
        QTest::keyClick(popup, key);
    if (triggered.isEmpty() && popup->activeAction() == action)
        QTest::keyClick(popup, Qt::Key_Return);
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_VERIFY(!popup->isVisible());
}

void KeyboardTest::childWindowListHasNumberAccelerators()
{
    CharacterWindow *second = mFrame->CreateCharacterWindow(mPath);
    QVERIFY(second);
    QTRY_COMPARE(mFrame->ClientArea->currentSubWindow()->widget(), second);

    QTest::keyClick(mFrame.get(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(mFrame->WindowMenu->isVisible());
    QTest::keyClick(mFrame->WindowMenu, Qt::Key_1);
    QTRY_COMPARE(mFrame->ClientArea->currentSubWindow()->widget(), mCharacter);
}

void KeyboardTest::frameControlsTakeNoTabStops()
{
    // The frame's own controls are the menu bar, reached with Alt, and the tool buttons, which
    // never take the focus from the field being edited.
    for (QWidget *widget : mFrame->findChildren<QWidget *>()) {
        if (mFrame->ClientArea->isAncestorOf(widget) || widget == mFrame->ClientArea)
            continue;
        QVERIFY2(!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(mFrame.get()),
                 qPrintable(widget->objectName() + QLatin1Char(' ') +
                            QLatin1String(widget->metaObject()->className())));
    }
}

void KeyboardTest::tabOrder_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("character window") << Window::Character << CharacterWindowTabOrder;
    QTest::newRow("item editor") << Window::ItemEditor << ItemEditorTabOrder;
}

void KeyboardTest::tabOrder()
{
    QFETCH(Window, which);
    QFETCH(QStringList, order);
    QWidget *form = windowUnderTest(which);
    QVERIFY(form);
    auto *first = form->findChild<QWidget *>(order.constFirst());
    QVERIFY(first);
    QVERIFY(activate(form->window()));
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);

    // One round through the window and back to its first control: Tab stays in the window.
    QStringList visited;
    for (qsizetype i = 0; i <= order.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        visited.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(visited, order + QStringList{order.constFirst()});
}

void KeyboardTest::labelsNameTheirFields_data()
{
    QTest::addColumn<Window>("which");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    // The label that stands beside the field; empty where only a "/" does.
    QTest::addColumn<QString>("label");
    const struct {
        Window which;
        const char *field;
        const char *name;
        const char *label;
    } rows[] = {
        {Window::Character, "CharNameEdit", "Character Name", "CharNameLabel"},
        {Window::Character, "LevelEdit", "Level", "LevelLabel"},
        {Window::Character, "CharSelectLevelEdit", "Level shown on char select screen",
         "CharSelectLevelLabel"},
        {Window::Character, "DifficultyComboBox", "Difficulty allowed", "DifficultyLabel"},
        {Window::Character, "ExperienceEdit", "Experience", "ExperienceLabel"},
        {Window::Character, "ClassComboBox", "Class", "ClassLabel"},
        {Window::Character, "StatPointsEdit", "Available Stat Points", "StatPointsLabel"},
        {Window::Character, "StrengthEdit", "Strength", "StrengthLabel"},
        {Window::Character, "EnergyEdit", "Energy", "EnergyLabel"},
        {Window::Character, "DexterityEdit", "Dexterity", "DexterityLabel"},
        {Window::Character, "VitalityEdit", "Vitality", "VitalityLabel"},
        {Window::Character, "LifeEdit", "Life", "LifeLabel"},
        {Window::Character, "MaxLifeEdit", "MaxLife", "MaxLifeLabel"},
        {Window::Character, "ManaEdit", "Mana", "ManaLabel"},
        {Window::Character, "MaxManaEdit", "MaxMana", "MaxManaLabel"},
        {Window::Character, "StaminaEdit", "Stamina", "StaminaLabel"},
        {Window::Character, "MaxStaminaEdit", "MaxStamina", ""},
        {Window::Character, "GoldPersonEdit", "Gold on person", "GoldPersonLabel"},
        {Window::Character, "GoldStashEdit", "Gold in stash", "GoldStashLabel"},
        {Window::Character, "SkillPointsEdit", "Available Skill Points", "SkillPointsLabel"},
        {Window::Character, "SkillComboBox", "Current Skill Levels", "SkillLevelsLabel"},
        {Window::Character, "SkillEdit", "Skill level", ""},
        {Window::Character, "ActComboBox", "Act", "Label6"},
        {Window::Character, "ActDifficultyComboBox", "Difficulty", "Label5"},
        {Window::Character, "QuestSelectionComboBox", "Quest", "Label24"},
        {Window::ItemEditor, "BeltGrid", "Belt", "Label4"},
        {Window::ItemEditor, "CubeGrid", "Horadric Cube", "Label3"},
        {Window::ItemEditor, "StashGrid", "Stash", "Label2"},
        {Window::ItemEditor, "InventoryGrid", "Inventory", "Label1"},
        {Window::ItemEditor, "CurrentDurabilityEdit", "Durability", "Label5"},
        {Window::ItemEditor, "MaxDurabilityEdit", "Maximum durability", ""},
        {Window::ItemEditor, "QuantityEdit", "Quantity", "Label7"},
        {Window::ItemEditor, "RowsEdit", "Rows", "Label10"},
        {Window::ItemEditor, "ColumnsEdit", "Columns", "Label11"},
        {Window::ItemEditor, "ItemDescriptionEdit", "Item Description", "Label8"},
        {Window::ItemEditor, "ItemTypeComboBox", "Item base type", "Label13"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.field) << row.which << QString::fromLatin1(row.field)
                                 << QString::fromLatin1(row.name) << QString::fromLatin1(row.label);
    }
}

void KeyboardTest::labelsNameTheirFields()
{
    QFETCH(Window, which);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(QString, label);
    QWidget *form = windowUnderTest(which);
    QVERIFY(form);
    auto *control = form->findChild<QWidget *>(field);
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), name);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    // A drop-down list reports its current entry as its name on Linux; screen readers name it
    // from its label relation instead.
    if (!qobject_cast<QComboBox *>(control))
        QCOMPARE(accessible->text(QAccessible::Name), name);
    if (label.isEmpty())
        return;

    auto *caption = form->findChild<QLabel *>(label);
    QVERIFY(caption);
    QCOMPARE(caption->buddy(), control);
    QCOMPARE(AccessibleNameOfCaption(caption->text()), name);
    bool labelled = false;
    for (const auto &relation : accessible->relations(QAccessible::Label))
        labelled = labelled || relation.first->object() == caption;
    QVERIFY(labelled);
}

void KeyboardTest::everyFieldListAndGridIsNamed_data()
{
    QTest::addColumn<Window>("which");
    QTest::newRow("character window") << Window::Character;
    QTest::newRow("item editor") << Window::ItemEditor;
}

void KeyboardTest::everyFieldListAndGridIsNamed()
{
    QFETCH(Window, which);
    QWidget *form = windowUnderTest(which);
    QVERIFY(form);
    QList<QWidget *> named;
    for (QLineEdit *field : form->findChildren<QLineEdit *>())
        named.append(field);
    for (QComboBox *list : form->findChildren<QComboBox *>())
        named.append(list);
    for (DrawGrid *grid : form->findChildren<DrawGrid *>())
        named.append(grid);
    QVERIFY(!named.isEmpty());
    for (const QWidget *control : named)
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
}

QUILLMARK_TEST_MAIN(KeyboardTest)

#include "keyboard_test.moc"
