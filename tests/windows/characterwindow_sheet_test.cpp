/*
 * Tests the character sheet of CharacterWindow by driving its widgets with real focus changes and
 * key presses, then comparing the document in memory and the saved file. A test usually builds a
 * CharacterData from sampleSheet(), writes it to a sandbox file, opens a window on it and edits
 * through type() and pick(). Apart from the name, typed text reaches the model when its field
 * loses focus or the window saves, so many tests move the focus before they check anything.
 * Message boxes go to the sandbox's fake dialogs: gold warnings to Messages, rejected input to
 * ErrorBoxes, which are filled with a delay.
 */
#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "byteorder.h"
#include "characterfile.h"
#include "characterwindow.h"
#include "exitevents.h"
#include "sheet.h"
#include "skills.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The warning for gold above the cap, as text and caption. The gold test adds a third string that
// names the level and the amount stored, so both have to match for the comparison to pass.
const RecordedMessage GoldBox{
    QStringLiteral(
        "Amount of gold can't be raised above max for your level or the game will zero it"),
    QStringLiteral("Gold amount too high")};

// Builds the record expected for a rejected input. The full stop is added here, so callers pass
// the bare message: "'abc' is not a valid integer value" is expected on screen with a '.' after
// the closing word.
RecordedMessage errorBox(const QString &message)
{
    return {message + QLatin1Char('.'), QStringLiteral("Quillmark")};
}

// A character with every optional value present and a distinct value in every field.
CharacterData sampleSheet()
{
    // The sample's own class, level and stats are overwritten below, while the parts not
    // mentioned, such as the items, stay as SampleCharacter made them.
    CharacterData d = SampleCharacter(2, 2);
    std::uint8_t *h = d.CharacterHeader.data();
    // The bytes after the first NUL are deliberately not zero. They show whether loading, editing
    // or saving clears the rest of the name field: the name reads as "Kashya", but "junk" has to
    // survive in the file.
    std::memcpy(h + Header::CharName, "Kashya\0junk\0\0\0\0\0", Header::CharNameLength);
    h[Header::ProgressByte] = 0x46; // Nightmare, with bits 1 and 6 set
    le::write16(h + Header::CharClass, 3);
    le::write16(h + Header::CharSelectLevel, 42);
    // 0x80000001 adds the top and bottom bits to the named presence bits. The round-trip test
    // checks that both are still set after the named ones have been changed.
    le::write32(h + Header::StatPresenceFlags, 0x80000001u | Presence::StatPoints |
                                                   Presence::SkillPoints | Presence::Experience |
                                                   Presence::Gold | Presence::StashGold);
    le::write32(h + Header::Strength, 25);
    le::write32(h + Header::Energy, 15);
    le::write32(h + Header::Dexterity, 20);
    // All bits set is shown as -1, which pins the signed reading of this field. Mana gets the same
    // value, and Stamina gets 0x8000, which reads as -32768 in 16 bits.
    le::write32(h + Header::Vitality, 0xFFFFFFFF);
    // The Has... members have to agree with the presence bits written into the header above, so a
    // change to one needs the same change to the other.
    d.HasStatPoints = d.HasSkillPoints = d.HasExperience = d.HasGold = d.HasStashGold = true;
    d.StatPoints = 5;
    d.SkillPoints = 2;
    std::uint8_t *v = d.VitalsBlock.data();
    // Fills the whole block with a pattern first, so that bytes not covered by the writes below
    // keep a known value. Byte 19, for example, stays 0xC0 + 19 = 0xD3, and the round-trip test
    // looks for it after saving.
    for (int i = 0; i < Vitals::Size; ++i)
        v[i] = std::uint8_t(0xC0 + i);
    le::write32(v + Vitals::MaxLife, 300);
    le::write32(v + Vitals::Life, 250);
    le::write32(v + Vitals::MaxMana, 120);
    le::write32(v + Vitals::Mana, 0xFFFFFFFF);
    le::write16(v + Vitals::MaxStamina, 190);
    le::write16(v + Vitals::Stamina, 0x8000);
    le::write32(v + Vitals::CharLevel, 30);
    // Larger than a signed 32-bit integer can hold. Read as signed it would come out as
    // -1294967296, so the displayed 3000000000 proves an unsigned reading.
    d.Experience = 3000000000u;
    d.Gold = 12345;
    d.StashGold = 600000;
    // The level is cut to a byte: entry 3 gets 27 and entry 28 gets 252, but entry 29 would be 261
    // and wraps to 5. Tests that expect a level repeat the same cast.
    for (int i = 0; i < SkillCount; ++i)
        d.SkillLevels[std::size_t(i)] = std::uint8_t(i * 9);
    return d;
}

} // namespace

// QObject has to stay first in the base list because moc requires it. The private WindowFixture
// base supplies the area and the sandbox that the tests use.
class CharacterWindowSheetTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots and runs init() and cleanup() around each
    // test function, and around each data row of a data-driven one. A test moved out of this
    // section would still compile but would not run.
    void init();
    void cleanup();

    void newWindowShowsTheDesignState();
    void controlsHaveTheirLabelsAndLimits();
    void controlsStayInTheLeftHalf();
    void loadShowsEveryValueAndSavesBackUnchanged();
    void everyValueRoundTripsThroughTheWindowAndASave();
    void tabbedIntoFieldKeepsItsSelection_data();
    void tabbedIntoFieldKeepsItsSelection();
    void saveCommitsAPendingGoldAmountWithTheCap();
    void rejectedTextLeavesTheModelAlone();
    void commitStatsPanelStopsAtTheFirstFailure();
    void commitStatsPanelOnANewCharacterFailsOnTheEmptyEnergy();
    void skillLevelGoesToTheEntrySelectedWhileTyped();
    void skillLevelWithoutSelectionIsNotStored();
    void classChangeRenamesTheSkillsAndKeepsTheLevels();
    void classOutsideTheFiveIsKept();
    void nameIsCopiedOnEveryChange();
    void nameWithoutNulSavesBackUnchanged();

private:
    // Returns nullptr when the file can't be written, so callers check the result with QVERIFY.
    // The check is left to them because QVERIFY leaves the function with a plain return, which a
    // function with a result can't use; the bool helpers below report failure the same way.
    CharacterWindow *open(const CharacterData &data, const QString &name = QStringLiteral("c.d2s"))
    {
        const QString file = mSandbox->Path(name);
        if (!WriteBytes(file, CharacterFileBytes(data)))
            return nullptr;
        return OpenWindow(mArea.get(), file);
    }
    static bool focus(QWidget *widget);
    // Types the text into the field as the user does: focus, select all, type.
    static bool type(QLineEdit *field, const QString &text);
    // Picks an entry of a drop-down list with the keyboard, as the user does.
    static bool pick(QComboBox *list, int index);
};

// Moves the keyboard focus and reports whether it arrived. As a side effect the widget that had
// the focus loses it, which is what commits a typed value; tests call this with an unrelated field
// just for that.
bool CharacterWindowSheetTest::focus(QWidget *widget)
{
    QWidget *window = widget->window();
    // Qt gives a widget the application's focus only while its window is active, and activation
    // can arrive later through the event loop. Without the wait, setFocus() could leave
    // focusWidget() unchanged and fail the test at random.
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            return false;
    }
    // The Tab reason makes a line edit select its whole text, as it does for a user tabbing
    // through the fields. Tests that want to edit at the cursor have to drop that selection first.
    widget->setFocus(Qt::TabFocusReason);
    return QApplication::focusWidget() == widget;
}

// Leaves the text pending: the field still has the focus on return, so the value is not committed
// until something else takes it or the window saves. False also means the field did not take the
// text as typed, for instance because it was longer than the typing limit.
bool CharacterWindowSheetTest::type(QLineEdit *field, const QString &text)
{
    if (!focus(field))
        return false;
    field->selectAll();
    // keyClicks() with an empty string would press nothing and leave the old text in place, so the
    // selection is removed with Delete instead.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    return field->text() == text;
}

// Taking the focus first commits the field that was being edited, before the list changes its
// entry.
bool CharacterWindowSheetTest::pick(QComboBox *list, int index)
{
    if (!focus(list))
        return false;
    // Home gives a known starting point even when nothing is selected. The walk selects the
    // entries on the way too: picking 5 goes through 0, 1, 2, 3 and 4, so a change handler sees
    // those as well.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    return list->currentIndex() == index;
}

void CharacterWindowSheetTest::init()
{
    StartClientArea();
}

// Runs after a failed test as well, so windows left behind by an early return from QVERIFY are
// still finished before the next test starts.
void CharacterWindowSheetTest::cleanup()
{
    QTest::qWait(1); // let deferred error boxes land in this test's fake
    FinishWindows();
}

void CharacterWindowSheetTest::newWindowShowsTheDesignState()
{
    auto *child = new CharacterWindow(mArea.get());
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("JohnDoe"));
    QCOMPARE(CharName(child->Document().Data()), QStringLiteral("JohnDoe"));
    // The search is recursive, so fields inside StatsPanel are covered along with the window's
    // direct children. The object name in the message tells which field was not empty.
    for (QLineEdit *field : child->findChildren<QLineEdit *>()) {
        if (field != child->CharNameEdit)
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    }
    QCOMPARE(child->DifficultyComboBox->currentIndex(), -1);
    QCOMPARE(child->ClassComboBox->currentIndex(), -1);
    QCOMPARE(child->SkillComboBox->currentIndex(), -1);
    // Without a class there are no skill names, so the list holds the bare numbers 0 to 29. The
    // same fallback appears for a loaded class that the list doesn't know.
    QCOMPARE(child->SkillComboBox->count(), 30);
    QCOMPARE(child->SkillComboBox->itemText(0), QStringLiteral("0"));
    QCOMPARE(child->SkillComboBox->itemText(29), QStringLiteral("29"));
    // The design state stores nothing: the new character is still as it was made.
    QCOMPARE(CharacterFileBytes(child->Document().Data()), NewCharacterFileBytes());
}

void CharacterWindowSheetTest::controlsHaveTheirLabelsAndLimits()
{
    auto *child = new CharacterWindow(mArea.get());
    struct Expected {
        const char *name;
        const char *label; // nullptr: no label
        int typedLimit;    // 0: none
    };
    // Fields are looked up by object name rather than by member, so the names themselves are part
    // of what is tested. A new line edit with a label or a limit needs a row here to be covered.
    const Expected fields[] = {
        {"CharNameEdit", "Character Name:", 15},
        {"CharSelectLevelEdit", "Level shown on char select screen:", 3},
        {"LevelEdit", "Level:", 0},
        {"ExperienceEdit", "Experience:", 0},
        {"StatPointsEdit", "Available Stat Points", 15},
        {"SkillPointsEdit", "Available Skill Points:", 15},
        {"GoldPersonEdit", "Gold on person:", 0},
        {"GoldStashEdit", "Gold in stash:", 0},
        {"StrengthEdit", "Strength:", 10},
        {"EnergyEdit", "Energy:", 10},
        {"DexterityEdit", "Dexterity:", 10},
        {"VitalityEdit", "Vitality:", 10},
        {"LifeEdit", "Life:", 10},
        {"MaxLifeEdit", "MaxLife:", 10},
        {"ManaEdit", "Mana:", 10},
        {"MaxManaEdit", "MaxMana:", 10},
        {"StaminaEdit", "Stamina:", 10},
        {"MaxStaminaEdit", nullptr, 10},
        {"SkillEdit", nullptr, 2},
    };
    const QList<QLabel *> labels = child->findChildren<QLabel *>();
    for (const Expected &e : fields) {
        auto *field = child->findChild<QLineEdit *>(QString::fromLatin1(e.name));
        QVERIFY2(field, e.name);
        if (e.label) {
            // The label is found through its buddy link, not by its text, so a label that reads
            // correctly but belongs to another field fails.
            const auto found = std::find_if(labels.begin(), labels.end(),
                                            [field](QLabel *l) { return l->buddy() == field; });
            QVERIFY2(found != labels.end(), e.name);
            QCOMPARE((*found)->text(), QString::fromLatin1(e.label));
            // Beside the field, on its left.
            QVERIFY((*found)->geometry().right() < field->geometry().left());
        }
        // What the user types is limited; what the program shows is not.
        const QString shown(12, QLatin1Char('1'));
        // Twelve characters are more than the limits of 2, 3 and 10. QLineEdit's own maxLength
        // would cut text set by the program as well, so this fails if a limit is turned into a
        // plain maxLength.
        field->setText(shown);
        QCOMPARE(field->text(), shown);
        QVERIFY(focus(field));
        // Emptied first so that the count of accepted characters starts at zero. The 25 digits
        // exceed the largest limit, 15, so a limited field has to stop exactly at its limit and a
        // field with limit 0 has to take them all.
        field->clear();
        QTest::keyClicks(field, QString(25, QLatin1Char('2')));
        QCOMPARE(field->text().size(), e.typedLimit ? e.typedLimit : 25);
    }
    // One field near each end of the panel's group is checked. Being inside StatsPanel also
    // matters to the layout test, which looks only at direct children of the window and so treats
    // the panel as one rectangle.
    QVERIFY(child->StrengthEdit->parentWidget() == child->StatsPanel);
    QVERIFY(child->MaxStaminaEdit->parentWidget() == child->StatsPanel);
    QCOMPARE(child->StatsPanel->frameShadow(), QFrame::Sunken);

    struct List {
        QComboBox *list;
        const char *name;
        const char *label;
        QStringList items;
    };
    const List lists[] = {
        {child->DifficultyComboBox,
         "DifficultyComboBox",
         "Difficulty allowed:",
         {"Normal", "Nightmare", "Hell"}},
        {child->ClassComboBox,
         "ClassComboBox",
         "Class:",
         {"Amazon", "Sorceress", "Necro", "Paladin", "Barbarian"}},
    };
    // The item texts are compared as a whole list, so order counts too: the class index is the
    // value stored in the header, and the round-trip test saves entry 1 as class 1.
    for (const List &l : lists) {
        QCOMPARE(l.list->objectName(), QString::fromLatin1(l.name));
        QVERIFY(!l.list->isEditable());
        QStringList items;
        for (int i = 0; i < l.list->count(); ++i)
            items << l.list->itemText(i);
        QCOMPARE(items, l.items);
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&l](QLabel *label) { return label->buddy() == l.list; });
        QVERIFY(found != labels.end());
        QCOMPARE((*found)->text(), QString::fromLatin1(l.label));
    }
    QVERIFY(!child->SkillComboBox->isEditable());
    QCOMPARE(child->ExperienceNoteLabel->text(),
             QStringLiteral(
                 "Note: exp and level must match or game will crash when you kill something"));
    QVERIFY(child->ExperienceNoteLabel->wordWrap());
    QVERIFY(child->SkillEdit->geometry().left() > child->SkillComboBox->geometry().right());
}

void CharacterWindowSheetTest::controlsStayInTheLeftHalf()
{
    auto *child = new CharacterWindow(mArea.get());
    const QList<QWidget *> widgets = child->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Geometry is relative to the parent, so only direct children of the window can be
        // compared with each other. Widgets without a name and Qt's internal ones, named "qt_...",
        // are left out.
        if (w->parentWidget() != child || w == child->ItemCountCaption ||
            w == child->ItemEditButton || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect r = w->geometry();
        if (r.left() >= 338)
            continue; // the acts and waypoints region
        // The game's rules have a strip of their own below the design.
        const bool rules = r.top() >= 410;
        // A widget in this half has to end at x 335 or before, and either above y 372 or start at
        // 410 or below. One placed at y 380 fails both halves of the second condition, which keeps
        // the band between the two regions free.
        QVERIFY2(r.right() <= 335 && (r.bottom() < 372 || rules), qPrintable(w->objectName()));
        // The inner loop skips fewer widgets than the outer one: the item caption, the item button
        // and the right-hand region still count as obstacles for a widget on the left.
        for (QWidget *other : widgets) {
            if (other == w || other->parentWidget() != child || other->objectName().isEmpty())
                continue;
            QVERIFY2(!r.intersects(other->geometry()),
                     qPrintable(w->objectName() + " / " + other->objectName()));
        }
    }
}

void CharacterWindowSheetTest::loadShowsEveryValueAndSavesBackUnchanged()
{
    const CharacterData data = sampleSheet();
    CharacterWindow *child = open(data);
    QVERIFY(child);
    // The name ends at the first NUL, so "junk" behind it must not show up in the field.
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("Kashya"));
    QCOMPARE(child->DifficultyComboBox->currentIndex(), 1);
    QCOMPARE(child->ClassComboBox->currentIndex(), 3);
    QCOMPARE(child->SkillComboBox->itemText(0), QStringLiteral("Sacrifice"));
    QCOMPARE(child->SkillComboBox->itemText(29), QStringLiteral("Salvation"));
    QCOMPARE(child->SkillComboBox->count(), 30);
    // Loading fills the skill names but selects no entry, so the level field stays empty until the
    // user picks one.
    QCOMPARE(child->SkillComboBox->currentIndex(), -1);
    QVERIFY(child->SkillEdit->text().isEmpty());
    // The values with the top bit set are the telling ones: Vitality and Mana 0xFFFFFFFF show as
    // -1 and Stamina 0x8000 as -32768, while Experience stays positive at 3000000000.
    const std::pair<QLineEdit *, const char *> shown[] = {
        {child->CharSelectLevelEdit, "42"},
        {child->StrengthEdit, "25"},
        {child->EnergyEdit, "15"},
        {child->DexterityEdit, "20"},
        {child->VitalityEdit, "-1"},
        {child->StatPointsEdit, "5"},
        {child->SkillPointsEdit, "2"},
        {child->LifeEdit, "250"},
        {child->MaxLifeEdit, "300"},
        {child->ManaEdit, "-1"},
        {child->MaxManaEdit, "120"},
        {child->StaminaEdit, "-32768"},
        {child->MaxStaminaEdit, "190"},
        {child->LevelEdit, "30"},
        {child->ExperienceEdit, "3000000000"},
        {child->GoldPersonEdit, "12345"},
        {child->GoldStashEdit, "600000"},
    };
    for (const auto &[field, text] : shown)
        QCOMPARE(field->text(), QString::fromLatin1(text));

    const QByteArray original = CharacterFileBytes(data);
    // Nothing was edited, so the save has to reproduce the file byte for byte. That includes the
    // bytes no field shows: the rest of the name, the extra presence bits and the pattern in the
    // vitals block.
    QVERIFY(child->SaveCharacterData(QString()));
    QCOMPARE(ReadBytes(child->Document().FileName()), original);
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void CharacterWindowSheetTest::everyValueRoundTripsThroughTheWindowAndASave()
{
    // Starts without stat points, with member, presence bit and value all cleared together, so
    // that typing 11 later has to make the value present again.
    CharacterData start = sampleSheet();
    start.HasStatPoints = false;
    start.SetStatPresenceFlags(start.StatPresenceFlags() & ~Presence::StatPoints);
    start.StatPoints = 0;
    CharacterWindow *child = open(start);
    QVERIFY(child);

    QVERIFY(type(child->CharNameEdit, QStringLiteral("Warriv")));
    QVERIFY(pick(child->DifficultyComboBox, 2));
    QVERIFY(pick(child->ClassComboBox, 1));
    // Each type() call takes the focus from the field before it and so commits that one; the last
    // row is committed by the first pick() on the skill list. "$3E8" is hexadecimal input, 3 * 256
    // + 14 * 16 + 8 = 1000, and is rewritten in decimal when committed.
    const std::pair<QLineEdit *, const char *> typed[] = {
        {child->CharSelectLevelEdit, "77"},
        {child->LevelEdit, "88"},
        {child->ExperienceEdit, "123456789"},
        {child->StatPointsEdit, "11"},
        {child->StrengthEdit, "101"},
        {child->EnergyEdit, "102"},
        {child->DexterityEdit, "103"},
        {child->VitalityEdit, "104"},
        {child->LifeEdit, "1105"},
        {child->MaxLifeEdit, "1106"},
        {child->ManaEdit, "1107"},
        {child->MaxManaEdit, "1108"},
        {child->StaminaEdit, "-109"},
        {child->MaxStaminaEdit, "110"},
        {child->GoldPersonEdit, "0"},
        {child->GoldStashEdit, "$3E8"},
        {child->SkillPointsEdit, "-4"},
    };
    for (const auto &[field, text] : typed)
        QVERIFY2(type(field, QString::fromLatin1(text)), qPrintable(field->objectName()));
    // Each skill: pick it, type its level; picking the next one commits it.
    for (int i = 0; i < SkillCount; ++i) {
        // Picking entry i walks through the entries before it, whose levels were already replaced.
        // The final check of all the levels would show it if passing over an entry wrote to it.
        QVERIFY(pick(child->SkillComboBox, i));
        QCOMPARE(child->SkillEdit->text(), QString::number(std::uint8_t(i * 9)));
        // Levels run down from 99, which keeps them at two digits, the typing limit of this field,
        // and makes them differ from the loaded i * 9.
        QVERIFY(type(child->SkillEdit, QString::number(99 - i)));
    }
    // The last skill has no next pick to commit it, so the focus is moved away by hand.
    QVERIFY(focus(child->CharNameEdit));
    QCOMPARE(child->GoldStashEdit->text(), QStringLiteral("1000"));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());

    QVERIFY(child->SaveCharacterData(QString()));
    CharacterData saved;
    QVERIFY(ReadCharacterFile(child->Document().FileName(), saved));
    QCOMPARE(CharName(saved), QStringLiteral("Warriv"));
    // Choosing Hell turns 0x46 into 0x4F: the low four bits become 1111 while bit 6, which was set
    // in the file, is kept.
    QCOMPARE(int(saved.CharacterHeader[Header::ProgressByte]), 0x4F);
    QCOMPARE(int(CharClass(saved)), 1);
    const std::pair<SheetValue, const char *> values[] = {
        {SheetValue::CharSelectLevel, "77"},
        {SheetValue::CharLevel, "88"},
        {SheetValue::Experience, "123456789"},
        {SheetValue::StatPoints, "11"},
        {SheetValue::Strength, "101"},
        {SheetValue::Energy, "102"},
        {SheetValue::Dexterity, "103"},
        {SheetValue::Vitality, "104"},
        {SheetValue::Life, "1105"},
        {SheetValue::MaxLife, "1106"},
        {SheetValue::Mana, "1107"},
        {SheetValue::MaxMana, "1108"},
        {SheetValue::Stamina, "-109"},
        {SheetValue::MaxStamina, "110"},
        {SheetValue::Gold, "0"},
        {SheetValue::StashGold, "1000"},
        {SheetValue::SkillPoints, "0"}, // not saved: -4 clears its presence bit
    };
    for (const auto &[value, text] : values)
        QCOMPARE(ShownText(saved, value), QString::fromLatin1(text));
    // Presence follows the value: 11 stat points became present, while gold 0 and skill points -4
    // are saved as absent.
    QVERIFY(saved.HasStatPoints);
    QVERIFY(!saved.HasSkillPoints);
    QVERIFY(!saved.HasGold);
    QCOMPARE(saved.StatPresenceFlags() & 0x80000001u, 0x80000001u);
    for (int i = 0; i < SkillCount; ++i)
        QCOMPARE(int(saved.SkillLevels[std::size_t(i)]), 99 - i);
    // Bytes of the vitals block outside the windows are the file's.
    for (int i : {0, 19, 20, 23})
        QCOMPARE(int(saved.VitalsBlock[std::size_t(i)]), 0xC0 + i);
    QCOMPARE(saved.Items.size(), start.Items.size());
}

// Qt Test calls the function with the _data suffix first and runs the test once for each row it
// adds. A leading '+' marks a text that is valid but gets rewritten on commit, which is what sets
// the rows apart.
void CharacterWindowSheetTest::tabbedIntoFieldKeepsItsSelection_data()
{
    QTest::addColumn<QString>("strength");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("strengthShown");
    QTest::newRow("both texts stay") << "85"
                                     << "25"
                                     << "85";
    QTest::newRow("the left field is rewritten") << "+85"
                                                 << "25"
                                                 << "85";
    QTest::newRow("the field tabbed into is rewritten") << "85"
                                                        << "+25"
                                                        << "85";
}

void CharacterWindowSheetTest::tabbedIntoFieldKeepsItsSelection()
{
    QFETCH(QString, strength);
    QFETCH(QString, energy);
    QFETCH(QString, strengthShown);
    CharacterWindow *child = open(sampleSheet());
    QVERIFY(child);
    // Set without focus or typing, so the text waits in the field until the panel is committed.
    child->EnergyEdit->setText(energy);
    QVERIFY(type(child->StrengthEdit, strength));
    // Tab commits the ten fields of the panel; the field it moves to has its text selected,
    // so what is typed replaces it.
    QTest::keyClick(child->StrengthEdit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child->EnergyEdit);
    // QLineEdit drops its selection when its text is set. In the row with "+25" the commit
    // rewrites this field just as the focus arrives, and without a restored selection the typed 30
    // would be added to the end and give "2530".
    QCOMPARE(child->EnergyEdit->selectedText(), child->EnergyEdit->text());
    QTest::keyClicks(child->EnergyEdit, QStringLiteral("30"));
    QCOMPARE(child->EnergyEdit->text(), QStringLiteral("30"));
    QCOMPARE(child->StrengthEdit->text(), strengthShown);

    // Energy still has the focus here, so finding 30 in the file shows that saving commits the
    // pending field itself.
    QVERIFY(child->SaveCharacterData(QString()));
    CharacterData saved;
    QVERIFY(ReadCharacterFile(child->Document().FileName(), saved));
    QCOMPARE(ShownText(saved, SheetValue::Strength), strengthShown);
    QCOMPARE(ShownText(saved, SheetValue::Energy), QStringLiteral("30"));
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void CharacterWindowSheetTest::saveCommitsAPendingGoldAmountWithTheCap()
{
    CharacterData data = sampleSheet();
    // Lowers the level from 30 to 7, where the cap is 100000, so that 100001 is just one above it.
    le::write32(data.VitalsBlock.data() + Vitals::CharLevel, 7);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QVERIFY(type(child->GoldPersonEdit, QStringLiteral("100001")));
    QString fieldWhileBoxShown;
    // The field is read at the moment the box is up, because after the save only the corrected
    // text can be seen.
    mSandbox->Dialogs->WhileMessageShown = [&](const RecordedMessage &) {
        fieldWhileBoxShown = child->GoldPersonEdit->text();
    };
    QVERIFY(child->SaveCharacterData(QString()));
    const RecordedMessage capped(GoldBox.text, GoldBox.caption,
                                 QStringLiteral("Level 7 holds at most 100000 gold; 100000 is "
                                                "stored."));
    // Exactly one box is expected. The stash still holds the 600000 from sampleSheet(), so this
    // also shows that the save draws no warning for an amount the user did not edit.
    QCOMPARE(mSandbox->Dialogs->Messages, QList<RecordedMessage>{capped});
    QCOMPARE(fieldWhileBoxShown, QStringLiteral("100001")); // the box comes before the rewrite
    QCOMPARE(child->GoldPersonEdit->text(), QStringLiteral("100000"));
    CharacterData saved;
    QVERIFY(ReadCharacterFile(child->Document().FileName(), saved));
    QCOMPARE(saved.Gold, 100000);

    // At the cap no box is shown.
    QVERIFY(type(child->GoldStashEdit, QStringLiteral("100000")));
    QVERIFY(focus(child->LevelEdit));
    QCOMPARE(mSandbox->Dialogs->Messages.size(), 1);
    QCOMPARE(child->Document().Data().StashGold, 100000);
}

void CharacterWindowSheetTest::rejectedTextLeavesTheModelAlone()
{
    CharacterWindow *child = open(sampleSheet());
    QVERIFY(child);
    const QByteArray before = CharacterFileBytes(child->Document().Data());
    struct Case {
        QLineEdit *field;
        const char *text;
        QString message;
    };
    // The cases cover text that isn't a number, an empty field, a trailing space, an unfinished
    // exponent and a number too large to store. "1e30" does parse as a floating point number, so
    // it fails with a different message from "1e".
    const Case cases[] = {
        {child->LevelEdit, "abc", QStringLiteral("'abc' is not a valid integer value")},
        {child->GoldPersonEdit, "", QStringLiteral("'' is not a valid integer value")},
        {child->StatPointsEdit, "1 ", QStringLiteral("'1 ' is not a valid integer value")},
        {child->ExperienceEdit, "1e", QStringLiteral("'1e' is not a valid floating point value")},
        {child->ExperienceEdit, "1e30", QStringLiteral("Invalid floating point operation")},
        {child->CharSelectLevelEdit, "x", QStringLiteral("'x' is not a valid integer value")},
    };
    for (const Case &c : cases) {
        // Each case expects a list with exactly one box, so the one from the case before has to go
        // first.
        mSandbox->Dialogs->ErrorBoxes.clear();
        QVERIFY(type(c.field, QString::fromLatin1(c.text)));
        // The name field is a neutral place to go: it is stored while typing, so passing through
        // it changes nothing in the model.
        QVERIFY(focus(child->CharNameEdit));
        // The error box arrives through the event loop after the focus change, so a plain QCOMPARE
        // could look too early.
        QTRY_COMPARE(mSandbox->Dialogs->ErrorBoxes, QList<RecordedMessage>{errorBox(c.message)});
        QCOMPARE(c.field->text(), QString::fromLatin1(c.text));
        QCOMPARE(CharacterFileBytes(child->Document().Data()), before);
        // Guards against reading a rejected text as zero, which would mark the value as absent, as
        // typing "0" does for gold.
        QVERIFY(child->Document().Data().HasGold && child->Document().Data().HasStatPoints &&
                child->Document().Data().HasExperience);
    }
    QVERIFY(mSandbox->Dialogs->Messages.isEmpty());
}

void CharacterWindowSheetTest::commitStatsPanelStopsAtTheFirstFailure()
{
    CharacterWindow *child = open(sampleSheet());
    QVERIFY(child);
    // Texts waiting in three fields of the panel, then a new strength typed.
    child->MaxManaEdit->setText(QStringLiteral("+500"));
    // This is the text that fails. Of the two others, Vitality and MaxMana, a commit that carried
    // on would rewrite "+9" to "9" and "+500" to "500", so the checks below can tell whether it
    // stopped.
    child->DexterityEdit->setText(QStringLiteral("many"));
    child->VitalityEdit->setText(QStringLiteral("+9"));
    QVERIFY(type(child->StrengthEdit, QStringLiteral("+40")));
    // Leaving the field commits the panel in its order: Strength, Energy, then Dexterity fails
    // and nothing after it is stored or rewritten.
    QVERIFY(focus(child->LevelEdit));
    QTRY_COMPARE(mSandbox->Dialogs->ErrorBoxes,
                 QList<RecordedMessage>{errorBox("'many' is not a valid integer value")});
    // Values stored before the failure are kept, not rolled back: Strength is 40 in the model
    // although the panel as a whole did not go through.
    QCOMPARE(ShownText(child->Document().Data(), SheetValue::Strength), QStringLiteral("40"));
    QCOMPARE(child->StrengthEdit->text(), QStringLiteral("40"));
    QCOMPARE(child->EnergyEdit->text(), QStringLiteral("15"));
    QCOMPARE(ShownText(child->Document().Data(), SheetValue::Dexterity), QStringLiteral("20"));
    QCOMPARE(child->DexterityEdit->text(), QStringLiteral("many"));
    QCOMPARE(ShownText(child->Document().Data(), SheetValue::Vitality), QStringLiteral("-1"));
    QCOMPARE(child->VitalityEdit->text(), QStringLiteral("+9"));
    QCOMPARE(ShownText(child->Document().Data(), SheetValue::MaxMana), QStringLiteral("120"));
    QCOMPARE(child->MaxManaEdit->text(), QStringLiteral("+500"));
}

void CharacterWindowSheetTest::commitStatsPanelOnANewCharacterFailsOnTheEmptyEnergy()
{
    auto *child = new CharacterWindow(mArea.get());
    const QByteArray before = CharacterFileBytes(child->Document().Data());
    // Leaving Strength commits the whole panel, and in a new character the other fields are still
    // empty. Strength is stored first, then Energy fails on ''.
    QVERIFY(type(child->StrengthEdit, QStringLiteral("10")));
    QVERIFY(focus(child->EnergyEdit));
    QTRY_COMPARE(mSandbox->Dialogs->ErrorBoxes,
                 QList<RecordedMessage>{errorBox("'' is not a valid integer value")});
    QCOMPARE(ShownText(child->Document().Data(), SheetValue::Strength), QStringLiteral("10"));
    QByteArray expected = before;
    // Strength is a little-endian 32-bit value, so storing 10 is expected to change its lowest
    // byte and nothing else in the file. The header offset serves directly as an index into the
    // file's bytes.
    expected[Header::Strength] = 10;
    QCOMPARE(CharacterFileBytes(child->Document().Data()), expected);
}

void CharacterWindowSheetTest::skillLevelGoesToTheEntrySelectedWhileTyped()
{
    CharacterData data = sampleSheet();
    // Replaces the usual 45 with a three-digit level, which has to be shown in full although only
    // two characters can be typed into the field.
    data.SkillLevels[5] = 200;
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QVERIFY(pick(child->SkillComboBox, 3));
    QCOMPARE(child->SkillEdit->text(), QStringLiteral("27"));
    QVERIFY(type(child->SkillEdit, QStringLiteral("-9")));
    // Picking another entry moves the focus first: the level goes to entry 3.
    QVERIFY(pick(child->SkillComboBox, 5));
    // -9 is stored as a byte, 256 - 9 = 247. Entry 4 still has 4 * 9 = 36, although the walk to
    // entry 5 passed over it.
    QCOMPARE(int(child->Document().Data().SkillLevels[3]), 247);
    QCOMPARE(int(child->Document().Data().SkillLevels[4]), 36);
    QCOMPARE(child->SkillEdit->text(), QStringLiteral("200"));
    QVERIFY(mSandbox->Dialogs->ErrorBoxes.isEmpty());

    QVERIFY(type(child->SkillEdit, QStringLiteral("z")));
    QVERIFY(focus(child->LevelEdit));
    QTRY_COMPARE(mSandbox->Dialogs->ErrorBoxes,
                 QList<RecordedMessage>{errorBox("'z' is not a valid integer value")});
    QCOMPARE(int(child->Document().Data().SkillLevels[5]), 200);
    QCOMPARE(child->SkillEdit->text(), QStringLiteral("z"));
}

void CharacterWindowSheetTest::skillLevelWithoutSelectionIsNotStored()
{
    CharacterWindow *child = open(sampleSheet());
    QVERIFY(child);
    // A copy, not a reference, so that the later comparison is made against the levels as they
    // were before typing.
    const auto before = child->Document().Data().SkillLevels;
    QVERIFY(type(child->SkillEdit, QStringLiteral("12")));
    QVERIFY(focus(child->LevelEdit));
    QCOMPARE(child->Document().Data().SkillLevels, before);
    QCOMPARE(child->SkillEdit->text(), QStringLiteral("12"));
    // Gives a delayed error box the chance to arrive; without the wait the check for an empty list
    // could pass too soon.
    QTest::qWait(1);
    QVERIFY(mSandbox->Dialogs->ErrorBoxes.isEmpty());
}

void CharacterWindowSheetTest::classChangeRenamesTheSkillsAndKeepsTheLevels()
{
    CharacterWindow *child = open(sampleSheet());
    QVERIFY(child);
    QVERIFY(pick(child->ClassComboBox, 0));
    QVERIFY(pick(child->SkillComboBox, 7));
    QCOMPARE(child->SkillComboBox->currentText(), QStringLiteral("Dodge"));
    // Entry 7 of the sample has level 7 * 9 = 63.
    const QString level = child->SkillEdit->text();
    QVERIFY(pick(child->ClassComboBox, 1));
    QCOMPARE(int(CharClass(child->Document().Data())), 1);
    QCOMPARE(child->SkillComboBox->count(), 30);
    QCOMPARE(child->SkillComboBox->itemText(0), QStringLiteral("Fire Bolt"));
    QCOMPARE(child->SkillComboBox->itemText(29), QStringLiteral("Cold Mastery"));
    QCOMPARE(child->SkillEdit->text(), level); // the refill does not touch the level field
    // Entry 6 puts 54 into the field, so the 63 seen afterwards has been read again from the
    // stored levels and isn't just text left over from before the class change.
    QVERIFY(pick(child->SkillComboBox, 6));
    QVERIFY(pick(child->SkillComboBox, 7));
    QCOMPARE(child->SkillComboBox->currentText(), QStringLiteral("Telekenesis"));
    QCOMPARE(child->SkillEdit->text(), level);
    // Levels belong to the position in the list, not to the skill's name, so changing the class
    // leaves them as they were.
    QCOMPARE(child->Document().Data().SkillLevels, sampleSheet().SkillLevels);
}

void CharacterWindowSheetTest::classOutsideTheFiveIsKept()
{
    CharacterData data = sampleSheet();
    le::write16(data.CharacterHeader.data() + Header::CharClass, 7);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QCOMPARE(child->ClassComboBox->currentIndex(), -1);
    QCOMPARE(child->SkillComboBox->itemText(0), QStringLiteral("0"));
    QCOMPARE(child->SkillComboBox->itemText(29), QStringLiteral("29"));
    QCOMPARE(int(CharClass(child->Document().Data())), 7);
    // No class is selected in the list, and the save must not store that state: the file has to
    // keep its 7.
    QVERIFY(child->SaveCharacterData(QString()));
    QCOMPARE(ReadBytes(child->Document().FileName()), CharacterFileBytes(data));
    // Picking a class stores it and names the skills.
    QVERIFY(pick(child->ClassComboBox, 4));
    QCOMPARE(int(CharClass(child->Document().Data())), 4);
    QCOMPARE(child->SkillComboBox->itemText(0), QStringLiteral("Bash"));
}

void CharacterWindowSheetTest::nameIsCopiedOnEveryChange()
{
    CharacterWindow *child = open(sampleSheet());
    QVERIFY(child);
    // Points into the document's own header, so later comparisons see edits without fetching it
    // again. This relies on the name being written in place.
    const std::uint8_t *name = child->Document().Data().CharacterHeader.data() + Header::CharName;
    QVERIFY(focus(child->CharNameEdit));
    // Focusing the field selected the whole name. Moving the cursor to the end without marking
    // lets Backspace remove just the last letter.
    child->CharNameEdit->end(false);
    QTest::keyClick(child->CharNameEdit, Qt::Key_Backspace);
    // The shorter name is written with one NUL behind it and the rest is left alone: the 'a' of
    // "Kashya" becomes NUL, the old NUL follows it, and "junk" stays.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(name), 16),
             QByteArray("Kashy\0\0junk\0\0\0\0\0", 16));
    child->CharNameEdit->selectAll();
    // Nineteen letters are typed and the first fifteen are kept, which leaves the sixteenth byte
    // of the name for its NUL.
    QTest::keyClicks(child->CharNameEdit, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(name), 16),
             QByteArray("ABCDEFGHIJKLMNO\0", 16));
    QCOMPARE(int(child->Document().Data().CharacterHeader[24]),
             int(sampleSheet().CharacterHeader[24]));
    QVERIFY(child->SaveCharacterData(QString()));
    CharacterData saved;
    QVERIFY(ReadCharacterFile(child->Document().FileName(), saved));
    QCOMPARE(CharName(saved), QStringLiteral("ABCDEFGHIJKLMNO"));
}

void CharacterWindowSheetTest::nameWithoutNulSavesBackUnchanged()
{
    CharacterData data = sampleSheet();
    // Fills all 16 bytes, so the name has no terminator and reading it has to stop at the field's
    // length. It is also one character longer than a user can type, which loading must allow.
    std::memcpy(data.CharacterHeader.data() + Header::CharName, "ABCDEFGHIJKLMNOP", 16);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    QVERIFY(child->SaveCharacterData(QString()));
    QCOMPARE(ReadBytes(child->Document().FileName()), CharacterFileBytes(data));
    QCOMPARE(child->CharNameEdit->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    // Deleting one character gives a 15-character name with its NUL at the last name byte.
    QVERIFY(focus(child->CharNameEdit));
    child->CharNameEdit->end(false);
    QTest::keyClick(child->CharNameEdit, Qt::Key_Backspace);
    QCOMPARE(int(child->Document().Data().CharacterHeader[Header::CharName + 15]), 0);
    QCOMPARE(int(child->Document().Data().CharacterHeader[24]), int(data.CharacterHeader[24]));
}

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// here, after the class definition, or the test would not link.
QUILLMARK_TEST_MAIN(CharacterWindowSheetTest)
#include "characterwindow_sheet_test.moc"
