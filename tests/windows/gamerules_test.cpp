// The game's rules in the windows: the experience line and Match, the name rule, the status
// boxes and Tools > Check Character, each checked by the bytes a save writes and by undo.

#include "support/characterfixture.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "byteorder.h"
#include "charactercheckdialog.h"
#include "characterhistory.h"
#include "characterwindow.h"
#include "framewindow.h"
#include "gamerules.h"
#include "hints.h"
#include "sheet.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

// Writes the level in the vitals only. The header holds a second copy for the character-select
// screen, so a caller who wants the two to agree must write that as well, as barbarian() does.
void setLevel(CharacterData &m, std::int32_t level)
{
    le::write32(m.VitalsBlock.data() + Vitals::CharLevel, static_cast<std::uint32_t>(level));
}

// A Barbarian at level 40 that the game takes, but for what a test breaks.
CharacterData barbarian()
{
    CharacterData m = SampleCharacter(0, 0);
    SetCharName(m, QStringLiteral("Conan"));
    // This class number and the index into ClassStart below must stay the same, or the attributes
    // would be measured against another class's start.
    le::write16(m.CharacterHeader.data() + Header::CharClass, 4);
    setLevel(m, 40);
    le::write16(m.CharacterHeader.data() + Header::CharSelectLevel, 40);
    const StartingAttributes start = ClassStart[4];
    // Level 40 is 39 levels above the first, at five stat points each: 39 * 5 = 195. Strength
    // takes them all and the other three attributes stay at the start, so the sum fits exactly.
    // The 39 in SkillLevels follows the same count, one point for each level gained.
    le::write32(m.CharacterHeader.data() + Header::Strength, std::uint32_t(start.strength + 195));
    le::write32(m.CharacterHeader.data() + Header::Dexterity, std::uint32_t(start.dexterity));
    le::write32(m.CharacterHeader.data() + Header::Vitality, std::uint32_t(start.vitality));
    le::write32(m.CharacterHeader.data() + Header::Energy, std::uint32_t(start.energy));
    m.SkillLevels[3] = 39;
    // QVERIFY returns without a value when it fails, which a function returning CharacterData
    // cannot do, so it sits in a lambda. A failure is still recorded, but barbarian() runs on.
    // 17270791 is the least experience that level 40 takes.
    [&] { QVERIFY(CommitValue(m, SheetValue::Experience, QStringLiteral("17270791")).ok()); }();
    // Bits of the status byte that the boxes must leave alone.
    m.CharacterHeader[Status::Byte] = 0x21;
    return m;
}

} // namespace

// Qt Test runs the private slots one after another, with init() before and cleanup() after each,
// so each test starts with a new frame. The frame mFrame and the sandbox mSandbox come from
// WindowFixture.
class GameRulesWindowTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void experienceLineAndMatch();
    void experienceLineFollowsTheLevelAndUndo();
    void nameRuleLine();
    void statusBoxesChangeTheirBitAlone();
    void checkDialogListsFixesAndUndoes();
    void checkDialogOfACleanCharacter();
    void undoAndRedoKeysInTheCheckWindowActOnItsCharacter();

private:
    // Writes the character to a file and opens it through the frame; the tests check the result
    // for null. The file name is fixed, so a second character in the same test needs a name of its
    // own.
    CharacterWindow *open(const CharacterData &data)
    {
        const QString file = mSandbox->WriteCharacter(QStringLiteral("hero.d2s"), data);
        return mFrame->CreateCharacterWindow(file);
    }
    // The character as the window saves it.
    CharacterData saved(CharacterWindow *child)
    {
        // The action belongs to the frame and is not told which window to save, so child must be
        // the frame's current character here. The file is then read back, which makes the tests
        // compare what reached the disk and not what the window holds.
        mFrame->FileSaveItem->trigger();
        CharacterData read;
        [&] { QVERIFY(ReadCharacterFile(child->Document().FileName(), read)); }();
        return read;
    }
    // Runs the menu command and then looks the dialog up by its object name among the frame's
    // children. The result is null if no such dialog came up, so callers check it before use.
    CharacterCheckDialog *checkDialog()
    {
        mFrame->ToolsCheckItem->trigger();
        return mFrame->findChild<CharacterCheckDialog *>(QStringLiteral("CharacterCheckDialog"));
    }
};

void GameRulesWindowTest::init()
{
    StartFrame({1000, 800});
}

void GameRulesWindowTest::cleanup()
{
    FinishWindows();
}

void GameRulesWindowTest::experienceLineAndMatch()
{
    CharacterData data = barbarian();
    // This goes into the data before the window exists, so it is no step in the window's history
    // and the first Undo below can only take back the match.
    QVERIFY(CommitValue(data, SheetValue::Experience, QStringLiteral("500")).ok());
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QVERIFY(child->ExperienceCheckLabel->isVisible());
    // The upper end is one below the start of the next level: level 41 begins at 19235252.
    QCOMPARE(child->ExperienceCheckLabel->text(),
             QStringLiteral("Level 40 needs 17270791 to 19235251 experience."));
    QVERIFY(child->ExperienceMatchButton->isVisible());
    QCOMPARE(child->ExperienceMatchButton->text(), QStringLiteral("Match"));
    QCOMPARE(HintOf(child->ExperienceMatchButton),
             QStringLiteral("Set the experience to the least that the level needs"));

    child->ExperienceMatchButton->click();
    QCOMPARE(child->ExperienceEdit->text(), QStringLiteral("17270791"));
    QVERIFY(!child->ExperienceCheckLabel->isVisible());
    QVERIFY(!child->ExperienceMatchButton->isVisible());
    QVERIFY(child->IsModified());
    // barbarian() has the least experience of its level, so equal files prove that Match set that
    // value and touched nothing else.
    QCOMPARE(CharacterFileBytes(saved(child)), CharacterFileBytes(barbarian()));

    // One Undo takes the match back.
    mFrame->EditUndoItem->trigger();
    // The save in between must not cut the history: the step made before it can still be undone.
    QCOMPARE(child->ExperienceEdit->text(), QStringLiteral("500"));
    QVERIFY(child->ExperienceCheckLabel->isVisible());
    QCOMPARE(CharacterFileBytes(saved(child)), CharacterFileBytes(data));
}

void GameRulesWindowTest::experienceLineFollowsTheLevelAndUndo()
{
    CharacterWindow *child = open(barbarian());
    QVERIFY(child);
    QVERIFY(!child->ExperienceCheckLabel->isVisible());

    // Setting the text from code does not count as the user leaving the field, so the commit is
    // called by hand. RecordStep() then closes the change as one undo step; with one call after
    // each edit the history holds two steps at the end.
    child->LevelEdit->setText(QStringLiteral("41"));
    child->CommitSheetField(child->LevelEdit, SheetValue::CharLevel);
    child->Document().RecordStep();
    // The experience is still 17270791, which fitted level 40 but lies below the 19235252 that
    // level 41 needs.
    QVERIFY(child->ExperienceCheckLabel->isVisible());
    QCOMPARE(child->ExperienceCheckLabel->text(),
             QStringLiteral("Level 41 needs 19235252 to 21376514 experience."));

    child->LevelEdit->setText(QStringLiteral("100"));
    child->CommitSheetField(child->LevelEdit, SheetValue::CharLevel);
    child->Document().RecordStep();
    QCOMPARE(child->ExperienceCheckLabel->text(),
             QStringLiteral("The game's levels run from 1 to 99."));
    // No level of the game: nothing to match.
    QVERIFY(!child->ExperienceMatchButton->isVisible());

    QCOMPARE(child->Document().History().UndoCount(), std::size_t(2));
    // The first Undo goes from level 100 to 41, the second from 41 to 40, where the experience
    // fits again and the line goes away.
    QVERIFY(child->Document().Undo());
    QVERIFY(child->Document().Undo());
    QCOMPARE(child->LevelEdit->text(), QStringLiteral("40"));
    QVERIFY(!child->ExperienceCheckLabel->isVisible());
}

void GameRulesWindowTest::nameRuleLine()
{
    CharacterWindow *child = open(barbarian());
    QVERIFY(child);
    QVERIFY(!child->CharNameCheckLabel->isVisible());
    // The keys append to Conan, giving Conan__: seven characters are within the length, but two
    // underscores are one too many. The line appears while the field still has the focus.
    QTest::keyClicks(child->CharNameEdit, QStringLiteral("__"));
    QVERIFY(child->CharNameCheckLabel->isVisible());
    QCOMPARE(child->CharNameCheckLabel->text(),
             QStringLiteral("The game takes 2 to 15 letters, with at most one - or _ inside the "
                            "name."));
    // The name is stored as typed all the same.
    QCOMPARE(CharName(child->Document().Data()), QStringLiteral("Conan__"));
}

void GameRulesWindowTest::statusBoxesChangeTheirBitAlone()
{
    CharacterWindow *child = open(barbarian());
    QVERIFY(child);
    QCOMPARE(child->HardcoreCheckBox->text(), QStringLiteral("Hardcore"));
    QCOMPARE(child->DiedCheckBox->text(), QStringLiteral("Has died"));
    QVERIFY(!child->HardcoreCheckBox->isChecked() && !child->DiedCheckBox->isChecked());

    child->HardcoreCheckBox->click();
    QVERIFY(child->IsModified());
    // The byte starts at 0x21. Hardcore adds 0x04 for 0x25, having died adds 0x08 for 0x2D, and
    // clearing hardcore leaves 0x29. The bits 0x01 and 0x20 must come through each save.
    QCOMPARE(saved(child).CharacterHeader[Status::Byte], std::uint8_t(0x25));
    child->DiedCheckBox->click();
    QCOMPARE(saved(child).CharacterHeader[Status::Byte], std::uint8_t(0x2D));
    child->HardcoreCheckBox->click();
    QCOMPARE(saved(child).CharacterHeader[Status::Byte], std::uint8_t(0x29));

    // Each click was one step.
    mFrame->EditUndoItem->trigger();
    // The three undos walk the same values back: 0x29 to 0x2D, then 0x25, then 0x21.
    QVERIFY(child->HardcoreCheckBox->isChecked() && child->DiedCheckBox->isChecked());
    mFrame->EditUndoItem->trigger();
    QVERIFY(child->HardcoreCheckBox->isChecked() && !child->DiedCheckBox->isChecked());
    mFrame->EditUndoItem->trigger();
    QVERIFY(!child->HardcoreCheckBox->isChecked());
    QCOMPARE(saved(child).CharacterHeader[Status::Byte], std::uint8_t(0x21));
}

void GameRulesWindowTest::checkDialogListsFixesAndUndoes()
{
    CharacterData data = barbarian();
    QVERIFY(CommitValue(data, SheetValue::Experience, QStringLiteral("500")).ok());
    le::write16(data.CharacterHeader.data() + Header::CharSelectLevel, 12);
    SetCharName(data, QStringLiteral("x"));
    // The attributes are already 195 above the start, so 100 unspent points make 295, over the 195
    // + 15 allowed. Likewise 39 skill levels and 50 unspent points make 89, over 39 + 12.
    QVERIFY(CommitValue(data, SheetValue::StatPoints, QStringLiteral("100")).ok());
    QVERIFY(CommitValue(data, SheetValue::SkillPoints, QStringLiteral("50")).ok());
    // The last finding needs both bits, since it is about a hardcore character that has died. They
    // turn 0x21 into 0x2D.
    data.CharacterHeader[Status::Byte] |= Status::Hardcore | Status::Died;
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QVERIFY(mFrame->ToolsCheckItem->isEnabled());
    QCOMPARE(mFrame->ToolsCheckItem->text(), QStringLiteral("&Check Character..."));
    QCOMPARE(mFrame->ToolsCheckItem->statusTip(),
             QStringLiteral("Check the character against the game's rules"));

    CharacterCheckDialog *dialog = checkDialog();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Character check"));
    QStringList lines;
    for (int i = 0; i < dialog->CheckList->count(); ++i)
        lines << dialog->CheckList->item(i)->text();
    // The order counts as well as the texts, because the rows are picked by number below.
    QCOMPARE(lines,
             QStringList({
                 "Experience 500 does not fit level 40, which needs 17270791 to 19235251.",
                 "The level on the character-select screen, 12, differs from the level, 40.",
                 "The name \"x\" is not one the game takes: 2 to 15 letters, with at most one - or "
                 "_ inside the name.",
                 "Attributes and unspent stat points come to 295 above the Barbarian's start; "
                 "level 40 gives 195, and quests at most 15 more.",
                 "Skill levels and unspent skill points come to 89; level 40 gives 39, and quests "
                 "at most 12 more.",
                 "This hardcore character has died: the game lets it be viewed, not played.",
             }));

    // Fix mends the selected finding only, as one step.
    dialog->CheckList->setCurrentRow(1);
    QVERIFY(dialog->FixButton->isEnabled());
    dialog->FixButton->click();
    QCOMPARE(child->CharSelectLevelEdit->text(), QStringLiteral("40"));
    // With the select-screen level mended, the name moves up from row 2 to row 1, which is why the
    // same row number picks it next.
    QCOMPARE(dialog->CheckList->count(), 5);
    dialog->CheckList->setCurrentRow(1); // the name: no fix
    QVERIFY(!dialog->FixButton->isEnabled());
    mFrame->EditUndoItem->trigger();
    // The undo comes from the frame's menu, yet the open dialog lists the finding again without
    // being reopened.
    QCOMPARE(dialog->CheckList->count(), 6);
    QCOMPARE(CharacterFileBytes(saved(child)), CharacterFileBytes(data));

    // Fix All mends every fixable one as one step.
    QVERIFY(dialog->FixAllButton->isEnabled());
    dialog->FixAllButton->click();
    // Experience, select-screen level and the died bit are mended. The name and the two point
    // totals stay, as they have no fix.
    QCOMPARE(dialog->CheckList->count(), 3);
    QVERIFY(!dialog->FixAllButton->isEnabled());
    CharacterData fixed = saved(child);
    QCOMPARE(fixed.Experience, 17270791u);
    QCOMPARE(le::read16(fixed.CharacterHeader.data() + Header::CharSelectLevel), 40);
    // 0x2D without the died bit 0x08 is 0x25: the fix brings the character back to life and leaves
    // it hardcore.
    QCOMPARE(fixed.CharacterHeader[Status::Byte], std::uint8_t(0x25));
    mFrame->EditUndoItem->trigger();
    QCOMPARE(dialog->CheckList->count(), 6);
    QCOMPARE(CharacterFileBytes(saved(child)), CharacterFileBytes(data));

    dialog->CloseButton->click();
    QVERIFY(!dialog->isVisible());
}

void GameRulesWindowTest::checkDialogOfACleanCharacter()
{
    // The command is off while no character is open.
    QVERIFY(!mFrame->ToolsCheckItem->isEnabled());
    CharacterWindow *child = open(barbarian());
    QVERIFY(child);
    CharacterCheckDialog *dialog = checkDialog();
    QVERIFY(dialog);
    // The all-clear text is itself a row of the list, so the count is 1 and not 0; the disabled
    // buttons show that the row is no finding.
    QCOMPARE(dialog->CheckList->count(), 1);
    QCOMPARE(dialog->CheckList->item(0)->text(), QStringLiteral("No problems found."));
    QVERIFY(!dialog->FixButton->isEnabled());
    QVERIFY(!dialog->FixAllButton->isEnabled());
    // From the item editor too, and a closed character closes its check.
    child->ItemEditButtonClick();
    QVERIFY(mFrame->ToolsCheckItem->isEnabled());
    child->close();
    // The dialog is read after its character closed, so the test relies on it being hidden and not
    // yet deleted at this point.
    QVERIFY(!dialog->isVisible());
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included here as well.
QUILLMARK_TEST_MAIN(GameRulesWindowTest)
#include "gamerules_test.moc"

void GameRulesWindowTest::undoAndRedoKeysInTheCheckWindowActOnItsCharacter()
{
    CharacterData data = barbarian();
    // The select-screen level is the one thing broken, so its finding is row 0.
    le::write16(data.CharacterHeader.data() + Header::CharSelectLevel, 12);
    CharacterWindow *checked = open(data);
    QVERIFY(checked);
    CharacterCheckDialog *dialog = checkDialog();
    QVERIFY(dialog);
    dialog->CheckList->setCurrentRow(0);
    dialog->FixButton->click();
    QCOMPARE(checked->CharSelectLevelEdit->text(), QStringLiteral("40"));
    // Another character is the frame's current one meanwhile.
    CharacterWindow *other = mFrame->CreateCharacterWindow(
        mSandbox->WriteCharacter(QStringLiteral("other.d2s"), barbarian()));
    // The newer window is now the frame's current one. An undo sent to the current character would
    // therefore go to the wrong document, which the last checks would show.
    QVERIFY(other && CurrentCharacterWindow(*mFrame) == other);

    dialog->activateWindow();
    // A window becomes active only once the system has answered, so this waits before any key is
    // sent.
    QTRY_VERIFY(dialog->isActiveWindow());
    QTest::keyClick(dialog->CheckList, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(checked->CharSelectLevelEdit->text(), QStringLiteral("12"));
    QVERIFY(!checked->Document().CanUndo());
    QCOMPARE(dialog->CheckList->count(), 1);
    QTest::keyClick(dialog->CheckList, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(checked->CharSelectLevelEdit->text(), QStringLiteral("40"));
    // The other character has neither a step to undo nor one to redo, so neither key reached it.
    QVERIFY(!other->Document().CanUndo() && !other->Document().CanRedo());
    QVERIFY(!other->IsModified());
}
