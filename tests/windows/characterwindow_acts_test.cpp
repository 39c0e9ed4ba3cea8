/*
 * Drives the act, waypoint and quest controls of CharacterWindow through QtTest and compares what
 * the boxes show with the raw header bytes of the document behind them. Test characters have a
 * header of seeded noise, so a write to a wrong byte shows up when whole headers are compared. A
 * typical test writes such a character to the sandbox, opens it, chooses difficulty and act, then
 * quest, clicks a box and checks both the box and the header. The order matters, because a new act
 * or difficulty selects the first quest again and a disabled act greys its waypoint boxes. Each
 * test gets its own client area from init(), and cleanup() fails the test if a message was shown.
 */
#include "support/characterfixture.h"
#include "support/fakedialogs.h"
#include "support/testmain.h"
#include "support/windowfixture.h"

#include "byteorder.h"
#include "characterfile.h"
#include "characterwindow.h"
#include "progress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <functional>
#include <memory>
#include <random>

namespace {

// Entry k - 1 belongs to waypoint box k, the same numbering from 1 to 9 that waypointBox() takes.
const QStringList DesignWaypointNames = {
    QStringLiteral("WayPoint1CheckBox"), QStringLiteral("WayPoint2CheckBox"),
    QStringLiteral("WayPoint3CheckBox"), QStringLiteral("WayPoint4CheckBox"),
    QStringLiteral("WayPoint5CheckBox"), QStringLiteral("WayPoint6CheckBox"),
    QStringLiteral("WayPoint7CheckBox"), QStringLiteral("WayPoint8CheckBox"),
    QStringLiteral("WayPoint9CheckBox")};

// The status boxes in the order the quest refresh sets them, with their flags and captions.
struct StatusBox {
    // Object name under which box() looks the check box up in the window.
    const char *name;
    // The bits this box stands for in the 16-bit quest word; shownFlags() joins them with OR.
    std::uint16_t flag;
    const char *caption;
};
// Taken together the flags make up QuestFlag::Mask, which the tests with a full quest word rely
// on. The order counts too: editsOfEveryDifficultyAreSaved() takes entries 0, 1 and 2 for the
// three difficulties.
const StatusBox StatusBoxes[] = {
    {"QuestStartedCheckBox", QuestFlag::QuestStarted, "Quest Started"},
    {"QuestCompleteCheckBox1", QuestFlag::CompletionFlag1, "Completion Flag 1"},
    {"QuestCompleteCheckBox2", QuestFlag::CompletionFlag2, "Completion Flag 2"},
    {"RewardCheckBox", QuestFlag::ReturnForReward,
     "Return for reward (free imbues and hirelings:)"},
    {"Stage1CheckBox", QuestFlag::Stage1, "Stage 1 (for multi-part quests)"},
    {"Stage2CheckBox", QuestFlag::Stage2, "Stage 2"},
    {"Stage3CheckBox", QuestFlag::Stage3, "Stage 3"},
    {"Stage4CheckBox", QuestFlag::Stage4, "Stage 4"},
    {"Stage5CheckBox", QuestFlag::Stage5, "Stage 5"},
    {"Stage6CheckBox", QuestFlag::Stage6, "Stage 6"},
    {"MultiplayerDoneCheckBox", QuestFlag::QuestCompletedMultiplayer,
     "Quest Completed (multiplayer)"},
};

template <typename T> T *control(CharacterWindow *child, const QString &name)
{
    // The search goes through all levels of children, so controls inside the nested group boxes
    // are found as well. The result is null if no child has both this name and this type.
    return child->findChild<T *>(name);
}

QCheckBox *box(CharacterWindow *child, const char *name)
{
    return control<QCheckBox>(child, QString::fromLatin1(name));
}

QCheckBox *waypointBox(CharacterWindow *child, int k)
{
    // k runs from 1 to 9, as in the object names, while act tables and bit numbers start at 0;
    // hence the many k - 1 in the callers.
    return control<QCheckBox>(child, QStringLiteral("WayPoint%1CheckBox").arg(k));
}

// What the user does when picking an entry from a drop-down list.
void pick(QComboBox *list, int index)
{
    // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(), so the
    // signal is sent by hand. It comes second because a handler may read the current index. It is
    // also sent if the index was already the current one.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QStringList items(const QComboBox *list)
{
    // Entries in list order, so one comparison covers count, order and text.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

QStringList names(std::span<const char *const> table)
{
    // Turns a table of C strings into the form items() returns, so that the two can be compared
    // directly.
    QStringList list;
    for (const char *name : table)
        list.append(QString::fromLatin1(name));
    return list;
}

std::uint16_t shownFlags(CharacterWindow *child)
{
    // Rebuilds a quest word from the ticks alone. Bits without a box can't appear in it, so
    // callers mask the stored word with QuestFlag::Mask before comparing: a word of 0x6380 shows
    // as 0.
    std::uint16_t flags = 0;
    for (const StatusBox &b : StatusBoxes)
        if (box(child, b.name)->isChecked())
            flags |= b.flag;
    return flags;
}

// Offsets of the header bytes that differ.
QList<int> changedBytes(const HeaderBytes &before, const HeaderBytes &after)
{
    // Offsets come out in ascending order and the list is empty for equal headers, so tests can
    // compare it with an exact list or just check its size.
    QList<int> offsets;
    for (int i = 0; i < Header::Size; ++i)
        if (before[std::size_t(i)] != after[std::size_t(i)])
            offsets.append(i);
    return offsets;
}

std::uint32_t waypointWord(const HeaderBytes &h, int d)
{
    return le::read32(h.data() + Header::WaypointWords[d]);
}

// A character whose quest blocks, waypoint words and other raw header bytes are noise; the
// name, class and presence bits are plain so that the rest of the window leaves them alone.
CharacterData progressCharacter(std::uint32_t seed, std::uint8_t progressByte)
{
    // The generator is fixed by the standard and seeded by the caller, so a given seed yields the
    // same header on every run and a failure can be repeated.
    std::mt19937 rng(seed);
    CharacterData data = SampleCharacter(2, 2);
    for (auto &b : data.CharacterHeader)
        b = static_cast<std::uint8_t>(rng());
    // This and the writes below must come after the noise, which has just overwritten the whole
    // header; anything set earlier would be lost.
    MarkEarlyFormat(data);
    // The field is cleared first so that the name is the single letter written next, followed by
    // zeros instead of leftover noise.
    std::fill_n(data.CharacterHeader.begin() + Header::CharName, Header::CharNameLength, 0);
    data.CharacterHeader[Header::CharName] = 'A';
    le::write16(data.CharacterHeader.data() + Header::CharClass, 1);
    data.CharacterHeader[Header::ProgressByte] = progressByte;
    data.SetStatPresenceFlags(0);
    return data;
}

} // namespace

// QtTest runs the private slots as tests, with init() before and cleanup() after each of them, and
// once per row where a slot of the same name ending in _data supplies rows. The fixture base holds
// the client area and the sandbox that the helpers use.
class ActsTest : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newWindowShowsTheDesign();
    void groupLayout();
    void loadShowsActIOfTheAllowedDifficulty_data();
    void loadShowsActIOfTheAllowedDifficulty();
    void browsingWithoutClicksStoresNothing();
    void actIVShowsThreeWaypoints();
    void oneWaypointClickChangesOneBit_data();
    void oneWaypointClickChangesOneBit();
    void actIVKeepsBits30And31();
    void enabledBoxOfActIShowsTickedAgain();
    void enabledBoxOfLaterActs();
    void disabledActGreysOnlyTheWaypoints();
    void actChangesSelectTheFirstQuest();
    void selectingAQuestShowsItsFlags();
    void statusBoxClickRewritesAllElevenFlags();
    void statusBoxClickInHellChangesOnlyHell();
    void cowLevel_data();
    void cowLevel();
    void withoutDifficultyNothingIsStored();
    void editsOfEveryDifficultyAreSaved();

private:
    // Writes the character to hero.d2s in the sandbox and opens that file, so the tests go through
    // the real reading code. It is a plain member and not a slot, otherwise QtTest would take it
    // for a test. The result is null if the file can't be written, which is why callers check it
    // before using the window.
    CharacterWindow *open(const CharacterData &data)
    {
        const QString file = mSandbox->Path(QStringLiteral("hero.d2s"));
        if (!WriteBytes(file, CharacterFileBytes(data)))
            return nullptr;
        return OpenWindow(mArea.get(), file);
    }
};

void ActsTest::init()
{
    StartClientArea();
}

void ActsTest::cleanup()
{
    CloseWindows();
    // Nothing the test did, closing the windows included, showed a message.
    const QList<RecordedMessage> messages = mSandbox->Dialogs->Messages;
    // Both lists are copied before FinishWindows(), so the comparisons don't depend on the sandbox
    // afterwards.
    const QList<RecordedMessage> errorBoxes = mSandbox->Dialogs->ErrorBoxes;
    FinishWindows();
    // A failing QCOMPARE returns from the function at once. The comparisons therefore stand last,
    // or a failure would skip FinishWindows().
    QCOMPARE(messages, QList<RecordedMessage>());
    QCOMPARE(errorBoxes, QList<RecordedMessage>());
}

void ActsTest::newWindowShowsTheDesign()
{
    // No character is loaded here, so the checks below see the lists and boxes as the window is
    // built, before any act is chosen.
    auto *child = new CharacterWindow(mArea.get());
    auto *group = control<QGroupBox>(child, QStringLiteral("ActsGroupBox"));
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Acts and Waypoints"));
    QCOMPARE(control<QLabel>(child, QStringLiteral("Label6"))->text(), QStringLiteral("Act:"));
    QCOMPARE(control<QLabel>(child, QStringLiteral("Label5"))->text(),
             QStringLiteral("Difficulty:"));
    QCOMPARE(control<QLabel>(child, QStringLiteral("Label24"))->text(), QStringLiteral("Quest:"));
    QCOMPARE(control<QGroupBox>(child, QStringLiteral("QuestStatusGroupBox"))->title(),
             QStringLiteral("Quest Status"));
    QCOMPARE(control<QGroupBox>(child, QStringLiteral("QuestStatusGroupBox"))->parentWidget(),
             group);
    QCOMPARE(child->CowButton->objectName(), QStringLiteral("CowButton"));
    QCOMPARE(child->CowButton->text(), QStringLiteral("COW LEVEL"));
    QCOMPARE(control<QLabel>(child, QStringLiteral("Label27"))->text(),
             QStringLiteral("Note: many quests have consistency checks.  You may have to undo "
                            "some completion flags for rewards or stage checkboxes may "
                            "check/uncheck themselves after running the game"));

    auto *acts = control<QComboBox>(child, QStringLiteral("ActComboBox"));
    auto *difficulties = control<QComboBox>(child, QStringLiteral("ActDifficultyComboBox"));
    auto *quests = control<QComboBox>(child, QStringLiteral("QuestSelectionComboBox"));
    QCOMPARE(items(acts), (QStringList{QStringLiteral("I"), QStringLiteral("II"),
                                       QStringLiteral("III"), QStringLiteral("IV")}));
    QCOMPARE(items(difficulties),
             (QStringList{QStringLiteral("Normal"), QStringLiteral("Nightmare"),
                          QStringLiteral("Hell")}));
    // Six numbered placeholders, which the names of the act's quests replace once an act is shown.
    QCOMPARE(items(quests), (QStringList{QStringLiteral("Quest 1"), QStringLiteral("Quest 2"),
                                         QStringLiteral("Quest 3"), QStringLiteral("Quest 4"),
                                         QStringLiteral("Quest 5"), QStringLiteral("Quest 6")}));
    // Index -1 means nothing is selected. withoutDifficultyNothingIsStored() builds on this state.
    for (QComboBox *list : {acts, difficulties, quests}) {
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(!list->isEditable());
    }

    auto *enabled = control<QCheckBox>(child, QStringLiteral("ActEnabledCheckBox"));
    QCOMPARE(enabled->text(), QStringLiteral("Enabled"));
    QVERIFY(!enabled->isChecked());
    for (int k = 1; k <= 9; ++k) {
        QCheckBox *w = waypointBox(child, k);
        // Never its object name as a caption: empty, and disabled until an act is shown.
        QCOMPARE(w->objectName(), DesignWaypointNames[k - 1]);
        QCOMPARE(w->text(), QString());
        QVERIFY(w->isVisible() && !w->isEnabled() && !w->isChecked());
    }
    for (const StatusBox &b : StatusBoxes) {
        QCheckBox *s = box(child, b.name);
        QVERIFY2(s, b.name);
        QCOMPARE(s->text(), QString::fromLatin1(b.caption));
        QVERIFY(!s->isChecked());
    }
    QVERIFY(!child->IsUpdatingActs() && !child->IsUpdatingQuest());
}

void ActsTest::groupLayout()
{
    auto *child = new CharacterWindow(mArea.get());
    // Gives a widget's rectangle in window coordinates, so that widgets with different parents can
    // be compared. The name must belong to a widget of the window, as the pointer is used
    // directly.
    const auto place = [child](const char *name) {
        const QWidget *w = child->findChild<QWidget *>(QString::fromLatin1(name));
        return QRect(w->mapTo(child, QPoint(0, 0)), w->size());
    };
    // True if the vertical extents overlap, so controls of different heights can share a row
    // without equal tops. For example 10 to 26 and 14 to 30 overlap, while 10 to 26 and 26 to 40
    // do not.
    const auto sameRow = [](const QRect &a, const QRect &b) {
        return a.top() < b.bottom() && b.top() < a.bottom();
    };
    // The right and bottom edges of a QRect are its last pixels inside, so with the strict
    // comparison here and in the next helper the two widgets share no pixel column or row.
    const auto leftOf = [](const QRect &a, const QRect &b) { return a.right() < b.left(); };
    const auto above = [](const QRect &a, const QRect &b) { return a.bottom() < b.top(); };

    // The right half of the window.
    const QRect group = place("ActsGroupBox");
    QVERIFY(group.left() >= 336 && group.right() <= 677 && group.top() >= 0 &&
            group.bottom() <= 405);
    // Every descendant at any depth must lie fully inside the group. Widgets that are windows of
    // their own, such as the popup of a drop-down list, are left out because they are not placed
    // within it.
    for (QWidget *w : child->findChildren<QWidget *>())
        if (child->ActsGroupBox->isAncestorOf(w) && !w->isWindow())
            QVERIFY2(group.contains(QRect(w->mapTo(child, QPoint(0, 0)), w->size())),
                     qPrintable(w->objectName()));

    // One row: "Act:", the act list, "Difficulty:", the difficulty list, "Enabled".
    const char *row[] = {"Label6", "ActComboBox", "Label5", "ActDifficultyComboBox",
                         "ActEnabledCheckBox"};
    for (int i = 0; i + 1 < 5; ++i) {
        QVERIFY2(sameRow(place(row[i]), place(row[i + 1])), row[i]);
        QVERIFY2(leftOf(place(row[i]), place(row[i + 1])), row[i]);
    }
    // Waypoints 1 to 4 on the left, 5 to 8 on the right in the same rows, 9 centred below.
    for (int k = 1; k <= 4; ++k) {
        const QRect left = waypointBox(child, k)->geometry();
        const QRect right = waypointBox(child, k + 4)->geometry();
        QVERIFY(above(place("ActEnabledCheckBox"), left));
        QCOMPARE(left.top(), right.top());
        QVERIFY(leftOf(left, right));
        if (k > 1)
            QVERIFY(above(waypointBox(child, k - 1)->geometry(), left));
    }
    const QRect ninth = waypointBox(child, 9)->geometry();
    QVERIFY(above(waypointBox(child, 4)->geometry(), ninth));
    // geometry() is relative to the parent, so the centre is compared with half the group's width;
    // 4 pixels of tolerance allow for rounding.
    QVERIFY(qAbs(ninth.center().x() - child->ActsGroupBox->width() / 2) <= 4);
    QVERIFY(above(waypointBox(child, 9)->geometry(), child->QuestStatusGroupBox->geometry()));

    // Inside "Quest Status".
    QVERIFY(above(place("QuestSelectionComboBox"), place("QuestStartedCheckBox")));
    QVERIFY(sameRow(place("Label24"), place("QuestSelectionComboBox")));
    QVERIFY(leftOf(place("Label24"), place("QuestSelectionComboBox")));
    QVERIFY(sameRow(place("QuestStartedCheckBox"), place("QuestCompleteCheckBox1")));
    QVERIFY(leftOf(place("QuestStartedCheckBox"), place("QuestCompleteCheckBox1")));
    QVERIFY(sameRow(place("QuestCompleteCheckBox1"), place("QuestCompleteCheckBox2")));
    QVERIFY(leftOf(place("QuestCompleteCheckBox1"), place("QuestCompleteCheckBox2")));
    QVERIFY(above(place("QuestStartedCheckBox"), place("RewardCheckBox")));
    QVERIFY(above(place("RewardCheckBox"), place("Stage1CheckBox")));
    // Stages run down the columns, 1 to 3 on the left and 4 to 6 on the right, so stage s shares
    // its row with stage s + 3.
    for (int s = 1; s <= 3; ++s) {
        const QByteArray left = "Stage" + QByteArray::number(s) + "CheckBox";
        const QByteArray right = "Stage" + QByteArray::number(s + 3) + "CheckBox";
        QVERIFY(sameRow(place(left), place(right)));
        QVERIFY(leftOf(place(left), place(right)));
    }
    QVERIFY(above(place("Stage1CheckBox"), place("Stage2CheckBox")));
    QVERIFY(above(place("Stage2CheckBox"), place("Stage3CheckBox")));
    QVERIFY(sameRow(place("Stage2CheckBox"), place("CowButton")));
    QVERIFY(leftOf(place("Stage2CheckBox"), place("CowButton")));
    QVERIFY(leftOf(place("CowButton"), place("Stage5CheckBox")));
    QVERIFY(above(place("Stage3CheckBox"), place("MultiplayerDoneCheckBox")));
    QVERIFY(above(place("Stage6CheckBox"), place("MultiplayerDoneCheckBox")));

    // The note: full width, at the bottom edge, centred and wrapped.
    const QLabel *note = control<QLabel>(child, QStringLiteral("Label27"));
    QVERIFY(above(place("MultiplayerDoneCheckBox"), place("Label27")));
    QVERIFY(note->wordWrap());
    QVERIFY(note->alignment() & Qt::AlignHCenter);
    QVERIFY(note->geometry().width() >= child->QuestStatusGroupBox->width() - 10);
    QVERIFY(child->QuestStatusGroupBox->height() - note->geometry().bottom() <= 6);
    // The wrapped text needs no more height than the label has at its present width, so no line of
    // it is cut off.
    QVERIFY(note->heightForWidth(note->width()) <= note->height());
}

void ActsTest::loadShowsActIOfTheAllowedDifficulty_data()
{
    QTest::addColumn<int>("progressByte");
    QTest::addColumn<int>("difficulty");
    // Bit 0x04 opens Nightmare and bit 0x08 Hell. The 0x01 in the second row is an extra bit that
    // must not influence the choice, and in the last row Hell wins over Nightmare.
    QTest::newRow("Normal") << 0x00 << 0;
    QTest::newRow("Nightmare") << 0x05 << 1;
    QTest::newRow("Hell") << 0x08 << 2;
    QTest::newRow("both bits also mean Hell") << 0x0C << 2;
}

void ActsTest::loadShowsActIOfTheAllowedDifficulty()
{
    QFETCH(int, progressByte);
    QFETCH(int, difficulty);
    const CharacterData data = progressCharacter(5, std::uint8_t(progressByte));
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QCOMPARE(child->ActDifficultyComboBox->currentIndex(), difficulty);
    QCOMPARE(child->ActComboBox->currentIndex(), 0);
    QCOMPARE(items(child->QuestSelectionComboBox), names(QuestNames[0]));
    QCOMPARE(child->QuestSelectionComboBox->currentText(), QStringLiteral("Den of Evil"));
    QVERIFY(child->ActEnabledCheckBox->isChecked());
    // The bits of one act come shifted down to bit 0, so box k matches bit k - 1 in each act.
    const std::uint32_t bits = GetWaypointBits(data.CharacterHeader, difficulty, 0);
    for (int k = 1; k <= 9; ++k) {
        QCOMPARE(waypointBox(child, k)->text(), QString::fromLatin1(WaypointNames[0][k - 1]));
        QCOMPARE(waypointBox(child, k)->isChecked(), bool(bits & (1u << (k - 1))));
        QVERIFY(waypointBox(child, k)->isEnabled());
    }
    // The load must also have refreshed the status boxes for the first quest; the word is masked
    // because five of its bits have no box.
    QCOMPARE(shownFlags(child),
             std::uint16_t(GetQuestWord(data.CharacterHeader, difficulty, 0, 0) & QuestFlag::Mask));
    QVERIFY(!child->IsUpdatingActs() && !child->IsUpdatingQuest());
    // Filling the boxes sets their checked state from code, and that must not be taken for an edit
    // and written back.
    QVERIFY(child->Document().Data().CharacterHeader == data.CharacterHeader);
}

void ActsTest::browsingWithoutClicksStoresNothing()
{
    const CharacterData data = progressCharacter(17, 0x04);
    const QByteArray file = CharacterFileBytes(data);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    // Each box the refreshes set runs its click handler first; checked after it, the model
    // must not have changed at any moment.
    int storedMidway = 0;
    for (QCheckBox *b : child->ActsGroupBox->findChildren<QCheckBox *>())
        connect(b, &QCheckBox::toggled, child, [&] {
            storedMidway += child->Document().Data().CharacterHeader != data.CharacterHeader;
        });
    // The file opens in Nightmare, and the orders here are shuffled so that the first pick already
    // changes the difficulty and neighbouring acts or quests are not simply visited in turn. With
    // noise in the header, successive selections differ in their ticks, so boxes do toggle along
    // the way.
    for (int d : {2, 0, 1}) {
        pick(child->ActDifficultyComboBox, d);
        for (int a : {3, 1, 0, 2}) {
            pick(child->ActComboBox, a);
            // Act IV has only three quests, so the count is asked for each act. Going from last to
            // first makes the first pick differ from the quest that the act change has selected.
            for (int q = QuestCount(a) - 1; q >= 0; --q) {
                pick(child->QuestSelectionComboBox, q);
                QCOMPARE(
                    shownFlags(child),
                    std::uint16_t(GetQuestWord(data.CharacterHeader, d, a, q) & QuestFlag::Mask));
            }
        }
    }
    QVERIFY(child->Document().Data().CharacterHeader == data.CharacterHeader);
    QCOMPARE(storedMidway, 0);
    const QString saved = mSandbox->Path(QStringLiteral("saved.d2s"));
    QVERIFY(child->SaveCharacterData(saved));
    // Saving after browsing must reproduce the opened file byte for byte, not just the same
    // header.
    QCOMPARE(ReadBytes(saved), file);
}

void ActsTest::actIVShowsThreeWaypoints()
{
    CharacterWindow *child = open(progressCharacter(3, 0x00));
    QVERIFY(child);
    pick(child->ActComboBox, 3);
    const QStringList actIV = {QStringLiteral("Pandemonium Fortress"),
                               QStringLiteral("City of the Damned"),
                               QStringLiteral("River of Flame")};
    for (int k = 1; k <= 9; ++k) {
        // Act IV uses boxes 1 to 3 and hides the other six.
        QCOMPARE(waypointBox(child, k)->isVisible(), k <= 3);
        if (k <= 3)
            QCOMPARE(waypointBox(child, k)->text(), actIV[k - 1]);
        else // the hidden boxes keep the captions of the act shown before
            QCOMPARE(waypointBox(child, k)->text(), QString::fromLatin1(WaypointNames[0][k - 1]));
    }
    QCOMPARE(items(child->QuestSelectionComboBox),
             (QStringList{QStringLiteral("The Fallen Angel"), QStringLiteral("Terror's End"),
                          QStringLiteral("Hell's Forge")}));
    pick(child->ActComboBox, 2);
    for (int k = 1; k <= 9; ++k) {
        QVERIFY(waypointBox(child, k)->isVisible());
        QCOMPARE(waypointBox(child, k)->text(), QString::fromLatin1(WaypointNames[2][k - 1]));
    }
}

void ActsTest::oneWaypointClickChangesOneBit_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("act");
    QTest::addColumn<int>("box");
    QTest::newRow("Normal, Rogue Encampment") << 0 << 0 << 1;
    QTest::newRow("Normal, Catacombs") << 0 << 0 << 9;
    QTest::newRow("Nightmare, Lut Gholein") << 1 << 1 << 1;
    QTest::newRow("Nightmare, Pallace Cellar") << 1 << 1 << 7;
    QTest::newRow("Hell, Durance of Hate") << 2 << 2 << 9;
    QTest::newRow("Hell, Kurast Docks") << 2 << 2 << 1;
    QTest::newRow("Normal, Pandemonium Fortress") << 0 << 3 << 1;
    QTest::newRow("Hell, River of Flame") << 2 << 3 << 3;
}

void ActsTest::oneWaypointClickChangesOneBit()
{
    QFETCH(int, difficulty);
    QFETCH(int, act);
    QFETCH(int, box);
    // Each pair of difficulty and act has its own noise: Hell with act IV gives 31 + 2 * 4 + 3 =
    // 42. Rows that differ only in the box share a header.
    CharacterData data = progressCharacter(std::uint32_t(31 + difficulty * 4 + act), 0x00);
    // The act is enabled, so its boxes can be clicked.
    data.CharacterHeader[std::size_t(ActEnabledOffset(difficulty, act))] = 0x01;
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActDifficultyComboBox, difficulty);
    pick(child->ActComboBox, act);
    // Taken after the picks, so that the comparison below covers the click and nothing else.
    const HeaderBytes before = child->Document().Data().CharacterHeader;
    QCheckBox *w = waypointBox(child, box);
    const bool ticked = w->isChecked();
    // click() acts like the user's mouse: it flips the box and runs the handlers, but does nothing
    // on a disabled box. That is why the act was enabled above.
    w->click();
    QCOMPARE(w->isChecked(), !ticked);
    const HeaderBytes after = child->Document().Data().CharacterHeader;
    // XOR leaves exactly the bits that changed. For act index 1 and box 7 this is bit 9 * 1 + 7 -
    // 1 = 15; for act index 3 and box 3 it is bit 29.
    QCOMPARE(waypointWord(after, difficulty) ^ waypointWord(before, difficulty),
             1u << (9 * act + box - 1));
    QCOMPARE(changedBytes(before, after).size(), 1);
    // The second click has to undo the first completely, so the entire header is compared.
    w->click();
    QVERIFY(child->Document().Data().CharacterHeader == before);
}

void ActsTest::actIVKeepsBits30And31()
{
    CharacterData data = progressCharacter(41, 0x00);
    data.CharacterHeader[std::size_t(ActEnabledOffset(1, 3))] = 0x01;
    // Only the two top bits are set, which belong to no waypoint. Box 1 of act IV is bit 27,
    // giving 0xC0000000 + 0x08000000 = 0xC8000000, and box 3 is bit 29, which adds 0x20000000. A
    // write that rebuilt the word from the boxes alone would lose bits 30 and 31.
    le::write32(data.CharacterHeader.data() + Header::WaypointWords[1], 0x80000000u | 0x40000000u);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActDifficultyComboBox, 1);
    pick(child->ActComboBox, 3);
    QVERIFY(!waypointBox(child, 1)->isChecked());
    waypointBox(child, 1)->click(); // "Pandemonium Fortress"
    QCOMPARE(waypointWord(child->Document().Data().CharacterHeader, 1), 0xC8000000u);
    waypointBox(child, 3)->click(); // "River of Flame"
    QCOMPARE(waypointWord(child->Document().Data().CharacterHeader, 1), 0xE8000000u);
    // The words of the other two difficulties must keep their noise.
    QCOMPARE(waypointWord(child->Document().Data().CharacterHeader, 0),
             waypointWord(data.CharacterHeader, 0));
    QCOMPARE(waypointWord(child->Document().Data().CharacterHeader, 2),
             waypointWord(data.CharacterHeader, 2));
}

void ActsTest::enabledBoxOfActIShowsTickedAgain()
{
    CharacterData data = progressCharacter(43, 0x00);
    const int actByte = ActEnabledOffset(0, 0);
    // Neither 0 nor 1, so the stored 0x00 is visible as a change.
    data.CharacterHeader[std::size_t(actByte)] = 0x05;
    CharacterWindow *child = open(data);
    QVERIFY(child);
    QVERIFY(child->ActEnabledCheckBox->isChecked());

    child->ActEnabledCheckBox->click();
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(actByte)], 0x00);
    QCOMPARE(changedBytes(data.CharacterHeader, child->Document().Data().CharacterHeader),
             QList<int>{actByte});
    // Act I counts as enabled whatever its byte holds: ticked again, the waypoints usable.
    QVERIFY(child->ActEnabledCheckBox->isChecked());
    for (int k = 1; k <= 9; ++k)
        QVERIFY(waypointBox(child, k)->isEnabled());
    child->ActEnabledCheckBox->click();
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(actByte)], 0x00);
    QVERIFY(child->ActEnabledCheckBox->isChecked());
}

void ActsTest::enabledBoxOfLaterActs()
{
    CharacterData data = progressCharacter(47, 0x00);
    const int actByte = ActEnabledOffset(2, 1);
    // Any value other than zero counts as enabled; 2 is chosen so that the later write of 1 can be
    // told from the old value.
    data.CharacterHeader[std::size_t(actByte)] = 0x02;
    // Nine ones moved up by 9 bits tick all waypoints of act II, which lets the test see that
    // disabling the act greys the boxes but keeps their ticks.
    le::write32(data.CharacterHeader.data() + Header::WaypointWords[2], 0x1FFu << 9);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActDifficultyComboBox, 2);
    pick(child->ActComboBox, 1);
    QVERIFY(child->ActEnabledCheckBox->isChecked());

    child->ActEnabledCheckBox->click();
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(actByte)], 0x00);
    QVERIFY(!child->ActEnabledCheckBox->isChecked());
    for (int k = 1; k <= 9; ++k)
        QVERIFY(!waypointBox(child, k)->isEnabled() && waypointBox(child, k)->isChecked());

    child->ActEnabledCheckBox->click();
    // Enabling writes 1 and does not bring back the former 2.
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(actByte)], 0x01);
    QVERIFY(child->ActEnabledCheckBox->isChecked());
    QVERIFY(waypointBox(child, 1)->isEnabled());
    QCOMPARE(changedBytes(data.CharacterHeader, child->Document().Data().CharacterHeader),
             QList<int>{actByte});
    QVERIFY(!child->IsUpdatingActs());
}

void ActsTest::disabledActGreysOnlyTheWaypoints()
{
    CharacterData data = progressCharacter(53, 0x00);
    data.CharacterHeader[std::size_t(ActEnabledOffset(0, 2))] = 0x00;
    // Bits 18 and 26, the first and last of act III, whose range starts at 9 * 2 = 18. They appear
    // as boxes 1 and 9, ticked although greyed.
    le::write32(data.CharacterHeader.data() + Header::WaypointWords[0], 0x04040000u);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActComboBox, 2);
    QVERIFY(!child->ActEnabledCheckBox->isChecked());
    // The enabled box itself has to stay usable, or the act could not be switched on again.
    QVERIFY(child->ActEnabledCheckBox->isEnabled());
    for (int k = 1; k <= 9; ++k) {
        QVERIFY(!waypointBox(child, k)->isEnabled());
        QCOMPARE(waypointBox(child, k)->isChecked(), k == 1 || k == 9);
    }
    QVERIFY(child->QuestSelectionComboBox->isEnabled());
    for (const StatusBox &b : StatusBoxes)
        QVERIFY(box(child, b.name)->isEnabled());
    QVERIFY(child->CowButton->isEnabled());
}

void ActsTest::actChangesSelectTheFirstQuest()
{
    CharacterWindow *child = open(progressCharacter(59, 0x00));
    QVERIFY(child);
    // Selects the fifth quest first, so that an index of 0 afterwards proves a reset. It needs an
    // act with at least five quests on display, which rules out act IV with its three.
    const auto reselect = [child](const std::function<void()> &change) {
        pick(child->QuestSelectionComboBox, 4);
        change();
        return child->QuestSelectionComboBox->currentIndex();
    };
    QCOMPARE(reselect([child] { pick(child->ActComboBox, 1); }), 0);
    QCOMPARE(child->QuestSelectionComboBox->currentText(), QStringLiteral("Radament's Lair"));
    QCOMPARE(reselect([child] { pick(child->ActDifficultyComboBox, 2); }), 0);
    QCOMPARE(reselect([child] { child->ActEnabledCheckBox->click(); }), 0);
}

void ActsTest::selectingAQuestShowsItsFlags()
{
    CharacterData data = progressCharacter(61, 0x00);
    // One quest gets every bit and the other just 0x6380, which is bits 7, 8, 9, 13 and 14, the
    // five without a box. The first must tick everything and the second nothing.
    le::write16(data.CharacterHeader.data() + QuestWordOffset(0, 3, 2), 0xFFFF);
    le::write16(data.CharacterHeader.data() + QuestWordOffset(0, 3, 1), 0x6380);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActComboBox, 3);
    pick(child->QuestSelectionComboBox, 2);
    QCOMPARE(child->QuestSelectionComboBox->currentText(), QStringLiteral("Hell's Forge"));
    for (const StatusBox &b : StatusBoxes)
        QVERIFY2(box(child, b.name)->isChecked(), b.name);
    pick(child->QuestSelectionComboBox, 1); // only bits that are not flags
    QCOMPARE(shownFlags(child), std::uint16_t(0));
    QVERIFY(!child->IsUpdatingQuest());
    QVERIFY(child->Document().Data().CharacterHeader == data.CharacterHeader);
}

void ActsTest::statusBoxClickRewritesAllElevenFlags()
{
    CharacterData data = progressCharacter(67, 0x00);
    const int word = QuestWordOffset(0, 2, 5); // "The Guardian"
    le::write16(data.CharacterHeader.data() + word, 0xFFFF);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActComboBox, 2);
    pick(child->QuestSelectionComboBox, 5);
    QCOMPARE(shownFlags(child), QuestFlag::Mask);
    // Stage 5 is bit 10, or 0x04 in the high byte, which is stored second: 0xFFFF becomes 0xFBFF,
    // so the low byte stays 0xFF and the high byte turns from 0xFF into 0xFB.
    box(child, "Stage5CheckBox")->click();
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(word)], 0xFF);
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(word + 1)], 0xFB);
    QCOMPARE(changedBytes(data.CharacterHeader, child->Document().Data().CharacterHeader),
             QList<int>{word + 1});

    // The boxes as they stand go into the word, not only the clicked one; bits 7, 8, 9, 13
    // and 14 stay as the word holds them.
    le::write16(child->Document().Data().CharacterHeader.data() + word, 0x0000);
    // The word was cleared directly in the document, so the boxes still show 0x987F, the mask
    // 0x9C7F without stage 5. The click takes stage 1 from that and stores the rest, although the
    // word itself held zero.
    box(child, "Stage1CheckBox")->click(); // unticks it
    QCOMPARE(le::read16(child->Document().Data().CharacterHeader.data() + word),
             std::uint16_t(QuestFlag::Mask & ~QuestFlag::Stage5 & ~QuestFlag::Stage1));
    le::write16(child->Document().Data().CharacterHeader.data() + word, 0xFFFF);
    box(child, "Stage1CheckBox")->click(); // ticks it again
    // The five bits without a box come from the word and the flags from the boxes: 0x6380 and
    // 0x987F together give 0xFBFF. Stage 5 is cleared although the word had it set, since its box
    // is unticked.
    QCOMPARE(le::read16(child->Document().Data().CharacterHeader.data() + word),
             std::uint16_t(0xFFFF & ~QuestFlag::Stage5));
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(ActEnabledOffset(0, 3))],
             data.CharacterHeader[std::size_t(ActEnabledOffset(0, 3))]);
}

void ActsTest::statusBoxClickInHellChangesOnlyHell()
{
    const CharacterData data = progressCharacter(71, 0x00);
    CharacterWindow *child = open(data);
    QVERIFY(child);
    pick(child->ActDifficultyComboBox, 2);
    pick(child->ActComboBox, 1);
    pick(child->QuestSelectionComboBox, 3);
    // The clicks add up, as nothing is reset between them. After every one of them the differences
    // may lie only in the two bytes of this quest word.
    for (const StatusBox &b : StatusBoxes) {
        box(child, b.name)->click();
        for (int offset :
             changedBytes(data.CharacterHeader, child->Document().Data().CharacterHeader))
            QVERIFY(offset == 330 + 26 || offset == 330 + 27);
    }
    // Each box was clicked once, so all eleven flags are flipped and the other five bits are as
    // before: a word of 0x0000 would end as 0x9C7F.
    QCOMPARE(le::read16(child->Document().Data().CharacterHeader.data() + 330 + 26),
             std::uint16_t(GetQuestWord(data.CharacterHeader, 2, 1, 3) ^ QuestFlag::Mask));
}

void ActsTest::cowLevel_data()
{
    QTest::addColumn<int>("act");
    QTest::addColumn<int>("word");
    // An empty and a full word together show which bits the preset sets, which it clears and which
    // it leaves alone.
    QTest::newRow("from act III, empty word") << 2 << 0x0000;
    QTest::newRow("from act III, full word") << 2 << 0xFFFF;
    QTest::newRow("from act IV, empty word") << 3 << 0x0000;
    QTest::newRow("from act IV, full word") << 3 << 0xFFFF;
}

void ActsTest::cowLevel()
{
    QFETCH(int, act);
    QFETCH(int, word);
    CharacterData data = progressCharacter(73, 0x00);
    // The word is set alike in all three difficulties, so a preset applied to the wrong one, or to
    // more than one, fails the header comparison.
    for (int d = 0; d < 3; ++d)
        le::write16(data.CharacterHeader.data() + QuestWordOffset(d, 0, 3), std::uint16_t(word));
    CharacterWindow *child = open(data);
    QVERIFY(child);
    // Neither the act shown nor the quest selected is the one the button changes, so it has to
    // find its target itself and use only the chosen difficulty.
    pick(child->ActDifficultyComboBox, 1);
    pick(child->ActComboBox, act);
    child->CowButton->click();

    HeaderBytes expected = data.CharacterHeader;
    ApplyCowLevelPreset(expected, 1);
    QVERIFY(child->Document().Data().CharacterHeader == expected);
    QCOMPARE(changedBytes(data.CharacterHeader, child->Document().Data().CharacterHeader).size(),
             2);
    // Start of the second difficulty's block plus 10, the low byte of the quest word. An empty
    // word becomes 0x900E. A full one becomes 0xF38E, that is 0x900E together with the untouched
    // bits 0x6380.
    const int low = Header::QuestBlocks + Header::QuestBlockSize + 10;
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(low)], word == 0 ? 0x0E : 0x8E);
    QCOMPARE(child->Document().Data().CharacterHeader[std::size_t(low + 1)],
             word == 0 ? 0x90 : 0xF3);

    QCOMPARE(child->ActComboBox->currentIndex(), 0);
    QCOMPARE(child->ActDifficultyComboBox->currentIndex(), 1);
    QCOMPARE(items(child->QuestSelectionComboBox), names(QuestNames[0]));
    QCOMPARE(child->QuestSelectionComboBox->currentText(), QStringLiteral("The Search for Cain"));
    for (int k = 1; k <= 9; ++k) {
        QVERIFY(waypointBox(child, k)->isVisible());
        QCOMPARE(waypointBox(child, k)->text(), QString::fromLatin1(WaypointNames[0][k - 1]));
    }
    QCOMPARE(shownFlags(child), CowLevelPreset);
    QVERIFY(!child->IsUpdatingActs() && !child->IsUpdatingQuest());
}

void ActsTest::withoutDifficultyNothingIsStored()
{
    auto *child = new CharacterWindow(mArea.get());
    // The header of a new character as it was made (its signature and its name).
    const HeaderBytes zero = child->Document().Data().CharacterHeader;
    // Nothing selected yet: a waypoint click stores nothing and goes back to unticked.
    waypointBox(child, 2)->click();
    QVERIFY(!waypointBox(child, 2)->isChecked());
    QVERIFY(child->Document().Data().CharacterHeader == zero);

    // An act but no difficulty: the act's captions and quests, no ticks, nothing stored.
    pick(child->ActComboBox, 1);
    QCOMPARE(waypointBox(child, 1)->text(), QStringLiteral("Lut Gholein"));
    QCOMPARE(child->QuestSelectionComboBox->currentText(), QStringLiteral("Radament's Lair"));
    QVERIFY(!child->ActEnabledCheckBox->isChecked());
    // With no difficulty there is no byte to write, so the tick must not stay and suggest a stored
    // change. The status box below behaves alike.
    child->ActEnabledCheckBox->click();
    QVERIFY(!child->ActEnabledCheckBox->isChecked());
    box(child, "Stage2CheckBox")->click();
    QVERIFY(!box(child, "Stage2CheckBox")->isChecked());
    child->CowButton->click();
    QCOMPARE(child->ActComboBox->currentIndex(), 0);
    QCOMPARE(child->QuestSelectionComboBox->currentText(), QStringLiteral("The Search for Cain"));
    QCOMPARE(shownFlags(child), std::uint16_t(0));
    QVERIFY(child->Document().Data().CharacterHeader == zero);
    QVERIFY(!child->IsUpdatingActs() && !child->IsUpdatingQuest());

    // A difficulty but no act, in a second new window.
    auto *other = new CharacterWindow(mArea.get());
    pick(other->ActDifficultyComboBox, 2);
    // A difficulty alone shows no act: no quest is selected and the waypoint captions stay empty.
    QCOMPARE(other->QuestSelectionComboBox->currentIndex(), -1);
    QCOMPARE(waypointBox(other, 1)->text(), QString());
    other->ActEnabledCheckBox->click();
    box(other, "RewardCheckBox")->click();
    QVERIFY(!box(other, "RewardCheckBox")->isChecked());
    other->CowButton->click(); // selects act I: from now on the difficulty counts
    QVERIFY(other->Document().Data().CharacterHeader != zero);
    // The header taken from the first window serves as the starting point for the second, as two
    // new characters begin with equal headers.
    HeaderBytes expected = zero;
    ApplyCowLevelPreset(expected, 2);
    QVERIFY(other->Document().Data().CharacterHeader == expected);
}

void ActsTest::editsOfEveryDifficultyAreSaved()
{
    CharacterData data = progressCharacter(79, 0x08);
    // Act III starts disabled everywhere, so that the first click of each round has to enable it.
    for (int d = 0; d < 3; ++d)
        data.CharacterHeader[std::size_t(ActEnabledOffset(d, 2))] = 0x00;
    CharacterWindow *child = open(data);
    QVERIFY(child);
    HeaderBytes expected = data.CharacterHeader;
    for (int d = 0; d < 3; ++d) {
        pick(child->ActDifficultyComboBox, d);
        pick(child->ActComboBox, 2);
        // Enabling comes first: until then the waypoint boxes are greyed and ignore clicks. It
        // also selects the first quest again, so the quest is picked after it.
        child->ActEnabledCheckBox->click();
        SetActEnabled(expected, d, 2, true);
        // Each round uses another box, quest and flag, so edits that end up under the wrong
        // difficulty can't cancel out. In the round for d = 1 these are box 2 with bit 1, quest
        // index 4 and the second entry of StatusBoxes.
        waypointBox(child, d + 1)->click();
        SetWaypointBits(expected, d, 2, GetWaypointBits(expected, d, 2) ^ (1u << d));
        pick(child->QuestSelectionComboBox, 5 - d);
        box(child, StatusBoxes[d].name)->click();
        SetQuestFlags(expected, d, 2, 5 - d,
                      GetQuestWord(expected, d, 2, 5 - d) ^ StatusBoxes[d].flag);
    }
    QVERIFY(child->Document().Data().CharacterHeader == expected);
    const QString saved = mSandbox->Path(QStringLiteral("edited.d2s"));
    QVERIFY(child->SaveCharacterData(saved));
    // The expected header goes into the original character, so comparing the files also shows that
    // everything outside the header was saved unchanged.
    data.CharacterHeader = expected;
    QCOMPARE(ReadBytes(saved), CharacterFileBytes(data));
}

// A class with Q_OBJECT in a source file needs the output of moc included in that same file, which
// is what the line after this one does; without it the slots can't be found and linking fails.
QUILLMARK_TEST_MAIN(ActsTest)
#include "characterwindow_acts_test.moc"
