// What changed, where the windows show it: the questions about a file another program changed,
// Restore Backup, Tools > Compare with File, and Undo and Redo named after their step.

#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "backups.h"
#include "comparedialog.h"
#include "progress.h"
#include "sheet.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr std::uint32_t Buckler = 0xC5;
constexpr std::uint32_t ShortSword = 0x19;
constexpr std::uint32_t HealingPotion = 0x15A;

DiabloItem item(std::uint32_t type, ItemLocation kind, int row, int column)
{
    DiabloItem made;
    made.SetItemType(type);
    made.SetLocation({kind, row, column, 0});
    return made;
}

// An early-format character at level 12 with gold, a buckler in the inventory's first cell
// and a healing potion in the belt.
CharacterData zed()
{
    CharacterData m;
    MarkEarlyFormat(m);
    SetCharName(m, QStringLiteral("Zed"));
    [&] {
        QVERIFY(CommitValue(m, SheetValue::CharLevel, QStringLiteral("12")).ok());
        QVERIFY(CommitValue(m, SheetValue::Gold, QStringLiteral("500")).ok());
    }();
    m.Items.push_back(item(Buckler, ItemLocation::Inventory, 0, 0));
    m.Items.push_back(item(HealingPotion, ItemLocation::Belt, 0, 2));
    m.ItemCount = 2;
    return m;
}

// What the game may change in one play: a level, gold, a skill, a quest flag, an item found,
// one used up, one moved, and a byte no field shows.
CharacterData afterAPlay()
{
    CharacterData m = zed();
    [&] {
        QVERIFY(CommitValue(m, SheetValue::CharLevel, QStringLiteral("13")).ok());
        QVERIFY(CommitValue(m, SheetValue::Gold, QStringLiteral("2500")).ok());
    }();
    m.SkillLevels[0] = 1;
    SetQuestFlags(m.CharacterHeader, 0, 0, 0, QuestFlag::CompletionFlag1);
    m.Items[0]->SetLocation({ItemLocation::Stash, 2, 1, 0});
    m.Items.erase(1);
    m.Items.push_back(item(ShortSword, ItemLocation::Inventory, 1, 3));
    m.CharacterHeader[100] ^= 0xFF;
    return m;
}

const QStringList WhatTheGameChanged = {
    QStringLiteral("Level: 12 → 13"),
    QStringLiteral("Gold on person: 500 → 2500"),
    QStringLiteral("Magic Arrow: 0 → 1"),
    QStringLiteral("Normal, Act I, Den of Evil, Completion Flag 1: no → yes"),
    QStringLiteral("+ Short Sword (Inventory, row 2, column 4)"),
    QStringLiteral("− Minor Healing Potion (Belt, row 1, column 3)"),
    QStringLiteral("Buckler: Inventory, row 1, column 1 → Stash, row 3, column 2"),
    QStringLiteral("1 other byte differs."),
};

void writeAsAnotherProgram(const QString &path, const CharacterData &data)
{
    QVERIFY(WriteAsAnotherProgram(path, CharacterFileBytes(data)));
}

} // namespace

class DifferencesTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init() { StartFrame({1000, 800}); }
    void cleanup() { FinishWindows(); }

    void bothQuestionsShowWhatTheOtherProgramChanged();
    void theQuestionDoesNotWaitForTheDifference();
    void restoreBackupShowsWhatRestoringTheSelectedBackupChanges();
    void compareWithFileShowsHowAnyCharacterFileDiffers();
    void theComparedLinesAreCopied();
    void aFileThatCannotBeReadIsNotCompared();
    void undoAndRedoNameTheirStep();

private:
    QString mFile;

    CharacterWindow *openZed()
    {
        mFile = mSandbox->WriteCharacter(QStringLiteral("zed.d2s"), zed());
        return OpenCharacter(mFile);
    }
};

void DifferencesTest::bothQuestionsShowWhatTheOtherProgramChanged()
{
    CharacterWindow *child = openZed();
    QVERIFY(child);
    writeAsAnotherProgram(mFile, afterAPlay());
    const QString details = WhatTheGameChanged.join(QLatin1Char('\n'));

    // Coming back: "Read it again?", answered No.
    mSandbox->Dialogs->ButtonAnswers.push_back(1);
    mFrame->NoticeDiskChanges();
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions.size(), 1);
    QVERIFY(mSandbox->Dialogs->ButtonQuestions[0].text.endsWith(QStringLiteral("Read it again?")));
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions[0].detailed, details);

    // Before a save: "Replace it?", answered Cancel; the window's character is as it was.
    mFrame->FileSaveItem->trigger();
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions.size(), 2);
    QVERIFY(mSandbox->Dialogs->ButtonQuestions[1].text.contains(QStringLiteral("Replace it")));
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions[1].detailed, details);
    QCOMPARE(ReadBytes(mFile), CharacterFileBytes(afterAPlay()));

    // With changes of its own in the window, the question that drops them says the same of
    // the file: the window's gold is read from the window.
    child->Document().Data().Gold = 700;
    child->Document().RecordStep();
    writeAsAnotherProgram(mFile, afterAPlay());
    CharacterData again = afterAPlay();
    again.SkillLevels[1] = 2;
    writeAsAnotherProgram(mFile, again);
    mFrame->NoticeDiskChanges();
    QCOMPARE(mSandbox->Dialogs->Questions.size(), 1);
    QStringList lines = WhatTheGameChanged;
    lines[1] = QStringLiteral("Gold on person: 700 → 2500");
    lines.insert(3, QStringLiteral("Fire Arrow: 0 → 2"));
    QCOMPARE(mSandbox->Dialogs->Questions[0].detailed, lines.join(QLatin1Char('\n')));
}

// A question box waits for the difference before it is shown: for the typical character it
// takes well under the time of a frame.
void DifferencesTest::theQuestionDoesNotWaitForTheDifference()
{
    CharacterWindow *child = openZed();
    QVERIFY(child);
    writeAsAnotherProgram(mFile, afterAPlay());
    qint64 waited = -1;
    QElapsedTimer clock;
    mSandbox->Dialogs->ButtonAnswers.push_back(1);
    clock.start();
    mFrame->NoticeDiskChanges();
    waited = clock.elapsed();
    QCOMPARE(mSandbox->Dialogs->ButtonQuestions.size(), 1);
    QVERIFY2(waited < 100, qPrintable(QString::number(waited)));
}

void DifferencesTest::restoreBackupShowsWhatRestoringTheSelectedBackupChanges()
{
    CharacterWindow *child = openZed();
    QVERIFY(child);
    // The first save keeps the file as it was read; the backup differs from the window by
    // the level saved.
    child->LevelEdit->setText(QStringLiteral("20"));
    child->CommitSheetField(child->LevelEdit, SheetValue::CharLevel);
    child->Document().RecordStep();
    mFrame->FileSaveItem->trigger();
    QCOMPARE(CharacterBackups::Program().List(mFile).size(), std::size_t(1));

    mSandbox->Dialogs->ListAnswers.push_back(std::nullopt);
    mFrame->UpdateFileItems();
    mFrame->FileRestoreBackupItem->trigger();
    QCOMPARE(mSandbox->Dialogs->ListChoices.size(), 1);
    const ListChoiceSpec &choice = mSandbox->Dialogs->ListChoices[0];
    QCOMPARE(choice.detailName, QStringLiteral("BackupDifferenceList"));
    QCOMPARE(mSandbox->Dialogs->ListDetails[0],
             QList<QStringList>{{QStringLiteral("Level: 20 → 12")}});
    // Cancel changes nothing.
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("20"));
}

void DifferencesTest::compareWithFileShowsHowAnyCharacterFileDiffers()
{
    CharacterWindow *child = openZed();
    QVERIFY(child);
    QVERIFY(mFrame->ToolsCompareItem->isEnabled());
    QCOMPARE(mFrame->ToolsCompareItem->text(), QStringLiteral("Compare with &File..."));
    const QString other = mSandbox->WriteCharacter(QStringLiteral("other.d2s"), afterAPlay());

    mSandbox->Dialogs->OpenAnswers.push_back(other);
    mFrame->ToolsCompareItem->trigger();
    auto *compare = mFrame->findChild<CompareDialog *>(QStringLiteral("CompareDialog"));
    QVERIFY(compare && compare->isVisible());
    QCOMPARE(mSandbox->Dialogs->OpenRequests.constLast().objectName,
             QStringLiteral("CompareOpenDialog"));
    QStringList shown;
    for (int row = 0; row < compare->DifferenceList->count(); ++row)
        shown << compare->DifferenceList->item(row)->text();
    QCOMPARE(shown, WhatTheGameChanged);
    QCOMPARE(compare->DifferenceList->objectName(), QStringLiteral("DifferenceList"));

    // The same file: no differences. The window is the same one, with the new lines.
    mSandbox->Dialogs->OpenAnswers.push_back(mFile);
    mFrame->ToolsCompareItem->trigger();
    QCOMPARE(mFrame->findChildren<CompareDialog *>().size(), 1);
    QCOMPARE(compare->DifferenceList->count(), 1);
    QCOMPARE(compare->DifferenceList->item(0)->text(), QStringLiteral("No differences."));

    // Any readable file is a character: one that ends early is one with zeros.
    const QString shortFile = mSandbox->Path(QStringLiteral("short.d2s"));
    QVERIFY(WriteBytes(shortFile, CharacterFileBytes(zed()).left(40)));
    mSandbox->Dialogs->OpenAnswers.push_back(shortFile);
    mFrame->ToolsCompareItem->trigger();
    QVERIFY(compare->DifferenceList->count() > 1);
    QCOMPARE(compare->DifferenceList->item(0)->text(), QStringLiteral("Level: 12 → 0"));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void DifferencesTest::theComparedLinesAreCopied()
{
    QVERIFY(openZed());
    const QString other = mSandbox->WriteCharacter(QStringLiteral("other.d2s"), afterAPlay());
    mSandbox->Dialogs->OpenAnswers.push_back(other);
    mFrame->ToolsCompareItem->trigger();
    auto *compare = mFrame->findChild<CompareDialog *>(QStringLiteral("CompareDialog"));
    QVERIFY(compare);
    QApplication::clipboard()->clear();

    // Nothing selected: Ctrl+C copies every line. The window is the active one then, as after
    // it opens.
    compare->activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == compare);
    compare->DifferenceList->setFocus();
    compare->DifferenceList->clearSelection();
    QTest::keyClick(compare->DifferenceList, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), WhatTheGameChanged.join(QLatin1Char('\n')));

    // The lines selected, from the context menu.
    compare->DifferenceList->item(2)->setSelected(true);
    compare->DifferenceList->item(4)->setSelected(true);
    QVERIFY(compare->DifferenceMenu->actions().contains(compare->DifferenceCopyItem));
    compare->DifferenceCopyItem->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             WhatTheGameChanged[2] + QLatin1Char('\n') + WhatTheGameChanged[4]);
    compare->DifferenceSelectAllItem->trigger();
    QCOMPARE(compare->DifferenceList->selectedItems().size(), WhatTheGameChanged.size());
}

void DifferencesTest::aFileThatCannotBeReadIsNotCompared()
{
    QVERIFY(openZed());
    mSandbox->Dialogs->OpenAnswers.push_back(mSandbox->Path(QStringLiteral("missing.d2s")));
    mFrame->ToolsCompareItem->trigger();
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(mSandbox->Dialogs->Messages[0].text, QStringLiteral("Failed to open file"));
    QVERIFY(!mFrame->findChild<CompareDialog *>(QStringLiteral("CompareDialog")));
}

void DifferencesTest::undoAndRedoNameTheirStep()
{
    CharacterWindow *child = openZed();
    QVERIFY(child);
    const auto says = [this](const QString &undo, const QString &redo) {
        mFrame->UpdateUndoItems();
        QCOMPARE(mFrame->EditUndoItem->text(),
                 undo.isEmpty() ? QStringLiteral("&Undo") : QStringLiteral("&Undo ") + undo);
        QCOMPARE(mFrame->EditRedoItem->text(),
                 redo.isEmpty() ? QStringLiteral("&Redo") : QStringLiteral("&Redo ") + redo);
        if (!undo.isEmpty()) {
            QCOMPARE(mFrame->EditUndoItem->statusTip(), QStringLiteral("Undo ") + undo);
            QCOMPARE(mFrame->UndoBtn->toolTip(), QStringLiteral("Undo ") + undo);
        }
        if (!redo.isEmpty()) {
            QCOMPARE(mFrame->EditRedoItem->statusTip(), QStringLiteral("Redo ") + redo);
            QCOMPARE(mFrame->RedoBtn->toolTip(), QStringLiteral("Redo ") + redo);
        }
        QCOMPARE(mFrame->UndoBtn->isEnabled(), !undo.isEmpty());
        QCOMPARE(mFrame->RedoBtn->isEnabled(), !redo.isEmpty());
    };
    says({}, {});

    // A field.
    child->LevelEdit->setText(QStringLiteral("14"));
    child->CommitSheetField(child->LevelEdit, SheetValue::CharLevel);
    child->Document().RecordStep();
    says(QStringLiteral("Level"), {});
    mFrame->UndoBtn->click();
    says({}, QStringLiteral("Level"));
    mFrame->EditRedoItem->trigger();
    says(QStringLiteral("Level"), {});

    // An item moved, as the item editor tells it, then undone: Redo names the move.
    DiabloItem &buckler = *child->Document().Data().Items[0];
    child->Document().NoteItemChange({ItemListEvent::Kind::Changing, 0, buckler});
    buckler.SetLocation({ItemLocation::Stash, 2, 1, 0});
    child->Document().RecordStep();
    says(QStringLiteral("Move Buckler"), {});
    mFrame->EditUndoItem->trigger();
    says(QStringLiteral("Level"), QStringLiteral("Move Buckler"));

    // A step of many changes: the COW LEVEL preset sets five flags.
    child->CowButton->click();
    child->Document().RecordStep();
    says(QStringLiteral("5 changes"), {});

    // Reload and Restore Backup.
    writeAsAnotherProgram(mFile, afterAPlay());
    mSandbox->Dialogs->QuestionAnswers.push_back(true);
    mFrame->FileReloadItem->trigger();
    says(QStringLiteral("Reload"), {});
    child->LevelEdit->setText(QStringLiteral("40"));
    child->CommitSheetField(child->LevelEdit, SheetValue::CharLevel);
    child->Document().RecordStep();
    mFrame->FileSaveItem->trigger();
    mSandbox->Dialogs->ListAnswers.push_back(0);
    mFrame->UpdateFileItems();
    mFrame->FileRestoreBackupItem->trigger();
    says(QStringLiteral("Restore Backup"), {});

    // Typing in a field comes first, named after the field.
    child->LevelEdit->setFocus();
    QTest::keyClick(child->LevelEdit, Qt::Key_5);
    if (QApplication::focusWidget() == child->LevelEdit)
        says(QStringLiteral("Level"), {});
}

QUILLMARK_TEST_MAIN(DifferencesTest)
#include "differences_test.moc"
