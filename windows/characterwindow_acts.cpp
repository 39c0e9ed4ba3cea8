// The "Acts and Waypoints" group of the character window: act access and waypoints per act and
// difficulty, and inside it the "Quest Status" group with the eleven flags of one quest.
//
// Every handler reads the act, the difficulty and the quest from their selectors when it runs.
// Before a file is loaded the selectors may have no selection. Then nothing is stored and the
// boxes show what the data operations give for no act or difficulty: "Enabled" unticked, the
// waypoint boxes greyed and unticked, the status boxes unticked. A waypoint or status box
// clicked in that state goes back to unticked, so no box shows a tick that was not stored.

#include "characterwindow.h"

#include "bindings.h"
#include "controls.h"
#include "progress.h"
#include "sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringList>

namespace {

static_assert(std::tuple_size_v<decltype(CharacterWindow::WayPointCheckBoxes)> ==
              Progress::WaypointBoxCount);

// The status boxes in the order the quest refresh sets them, each with the quest flag it
// shows and its caption (QuestFlagBoxes, in the same order) and its place in the quest group.
// Rows: the started and completion boxes, the reward box, two columns of stages with the COW
// LEVEL button between "Stage 2" and "Stage 5", and the multiplayer box.
struct QuestBox {
    // The window's box of its own, or null for stage box `stage` (1 to 6).
    QCheckBox *CharacterWindow::*box;
    int stage;
    const char *name;
    int x, y, width;
};

constexpr int StageTop = 88;
constexpr int StageRow = 20;
constexpr int StageLeft = 6;
constexpr int StageRight = 232;
// clang-format off
constexpr QuestBox QuestBoxes[] = {
    {&CharacterWindow::QuestStartedCheckBox,    0, "QuestStartedCheckBox",    6,          46,                         92},
    {&CharacterWindow::QuestCompleteCheckBox1,  0, "QuestCompleteCheckBox1",  98,         46,                         112},
    {&CharacterWindow::QuestCompleteCheckBox2,  0, "QuestCompleteCheckBox2",  210,        46,                         112},
    {&CharacterWindow::RewardCheckBox,          0, "RewardCheckBox",          6,          66,                         316},
    {nullptr,                                   1, "Stage1CheckBox",          StageLeft,  StageTop,                   190},
    {nullptr,                                   2, "Stage2CheckBox",          StageLeft,  StageTop + StageRow,        90},
    {nullptr,                                   3, "Stage3CheckBox",          StageLeft,  StageTop + 2 * StageRow,    90},
    {nullptr,                                   4, "Stage4CheckBox",          StageRight, StageTop,                   86},
    {nullptr,                                   5, "Stage5CheckBox",          StageRight, StageTop + StageRow,        86},
    {nullptr,                                   6, "Stage6CheckBox",          StageRight, StageTop + 2 * StageRow,    86},
    {&CharacterWindow::MultiplayerDoneCheckBox, 0, "MultiplayerDoneCheckBox", StageLeft,  StageTop + 3 * StageRow + 2, 220},
};
// clang-format on
static_assert(std::size(QuestBoxes) == std::size(QuestFlagBoxes));

// The flag and the caption of the box.
const QuestFlagBox &flagOf(const QuestBox &q)
{
    return QuestFlagBoxes[std::size_t(&q - QuestBoxes)];
}

QCheckBox *&boxOf(CharacterWindow &window, const QuestBox &q)
{
    return q.box ? window.*q.box : window.StageCheckBoxes[std::size_t(q.stage - 1)];
}

constexpr int GroupWidth = 332;
constexpr int WaypointTop = 44;
constexpr int WaypointRow = 18;
constexpr int WaypointWidth = 158;

// Boxes 1 to 4 form the left column, 5 to 8 the right one in the same rows, and box 9 sits
// centred beneath them.
QRect waypointPlace(int index, int height)
{
    constexpr int left = 8;
    constexpr int right = 170;
    constexpr int centre = (GroupWidth - WaypointWidth) / 2;
    if (index == Progress::WaypointBoxCount - 1)
        return {centre, WaypointTop + 4 * WaypointRow, WaypointWidth, height};
    return {index < 4 ? left : right, WaypointTop + (index % 4) * WaypointRow, WaypointWidth,
            height};
}

constexpr int BoxHeight = 18;
constexpr int ListHeight = 22;

QStringList names(std::span<const char *const> table)
{
    QStringList list;
    for (const char *name : table)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

QList<QWidget *> CharacterWindow::CreateActControls()
{
    ActsGroupBox = new QGroupBox(QStringLiteral("Acts and Waypoints"), this);
    ActsGroupBox->setObjectName(QStringLiteral("ActsGroupBox"));
    ActsGroupBox->setGeometry(340, 0, GroupWidth, 405);

    ActLabel = AddLabel(ActsGroupBox, "Label6", QStringLiteral("Act:"), {8, 20, 24, 14});
    QStringList acts;
    for (const char *act : ActNames)
        acts << QCoreApplication::translate("Progress", act);
    ActComboBox = AddDropDownList(ActsGroupBox, "ActComboBox", {32, 16, 46, ListHeight}, acts);
    ActDifficultyLabel =
        AddLabel(ActsGroupBox, "Label5", QStringLiteral("Difficulty:"), {86, 20, 54, 14});
    ActDifficultyComboBox = AddDropDownList(ActsGroupBox, "ActDifficultyComboBox",
                                            {142, 16, 88, ListHeight}, DifficultyNames());
    ActEnabledCheckBox = AddCheckBox(ActsGroupBox, QStringLiteral("ActEnabledCheckBox"),
                                     QCoreApplication::translate("Progress", ActEnabledCaption),
                                     QRect(246, 18, 78, BoxHeight));
    LabelFor(ActLabel, ActComboBox);
    LabelFor(ActDifficultyLabel, ActDifficultyComboBox);
    BindComboBoxChange(ActComboBox, [this] { UpdateActCheckBoxes(); });
    BindComboBoxChange(ActDifficultyComboBox, [this] { UpdateActCheckBoxes(); });
    BindCheckBoxClick(ActEnabledCheckBox, [this] { ActEnabledCheckBoxClick(); });

    for (int k = 0; k < Progress::WaypointBoxCount; ++k) {
        // Without a caption and disabled until the first act refresh names the act's
        // waypoints and says whether the act is open.
        const QString name = QStringLiteral("WayPoint%1CheckBox").arg(k + 1);
        auto *box = new QCheckBox(ActsGroupBox);
        box->setObjectName(name);
        box->setEnabled(false);
        box->setGeometry(waypointPlace(k, BoxHeight));
        WayPointCheckBoxes[std::size_t(k)] = box;
        BindCheckBoxClick(box, [this] { StoreWaypoints(); });
    }

    QuestStatusGroupBox = new QGroupBox(QStringLiteral("Quest Status"), ActsGroupBox);
    QuestStatusGroupBox->setObjectName(QStringLiteral("QuestStatusGroupBox"));
    QuestStatusGroupBox->setGeometry(3, 138, GroupWidth - 6, 262);

    QuestLabel =
        AddLabel(QuestStatusGroupBox, "Label24", QStringLiteral("Quest:"), {8, 22, 38, 14});
    QStringList designQuests;
    for (int q = 1; q <= Progress::MaxQuestCount; ++q)
        designQuests.append(QStringLiteral("Quest %1").arg(q));
    QuestSelectionComboBox = AddDropDownList(QuestStatusGroupBox, "QuestSelectionComboBox",
                                             {48, 18, 200, ListHeight}, designQuests);
    LabelFor(QuestLabel, QuestSelectionComboBox);
    BindComboBoxChange(QuestSelectionComboBox, [this] { QuestSelectionComboBoxChange(); });

    for (const QuestBox &q : QuestBoxes) {
        QCheckBox *box = AddCheckBox(QuestStatusGroupBox, QString::fromLatin1(q.name),
                                     QCoreApplication::translate("Progress", flagOf(q).caption),
                                     QRect(q.x, q.y, q.width, BoxHeight));
        boxOf(*this, q) = box;
        BindCheckBoxClick(box, [this] { StoreQuestFlags(); });
    }

    CowButton = new QPushButton(QStringLiteral("COW LEVEL"), QuestStatusGroupBox);
    CowButton->setObjectName(QStringLiteral("CowButton"));
    CowButton->setGeometry(126, StageTop + StageRow - 4, 80, 25);
    BindButtonClick(CowButton, [this] { CowButtonClick(); });

    // Fills the width of the group's inside and sits on its bottom edge.
    QuestNoteLabel =
        new QLabel(QStringLiteral("Note: many quests have consistency checks.  You may have "
                                  "to undo some completion flags for rewards or stage "
                                  "checkboxes may check/uncheck themselves after running "
                                  "the game"),
                   QuestStatusGroupBox);
    QuestNoteLabel->setObjectName(QStringLiteral("Label27"));
    QuestNoteLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    QuestNoteLabel->setWordWrap(true);
    const int noteWidth = QuestStatusGroupBox->width() - 8;
    const int noteHeight = QuestNoteLabel->heightForWidth(noteWidth);
    QuestNoteLabel->setGeometry(4, QuestStatusGroupBox->height() - 4 - noteHeight, noteWidth,
                                noteHeight);

    // The act and its difficulty, the act's box, the waypoints down their columns, then the
    // quest's boxes down their columns with the COW LEVEL button between them.
    QList<QWidget *> tabOrder = {ActComboBox, ActDifficultyComboBox, ActEnabledCheckBox};
    for (QCheckBox *box : WayPointCheckBoxes)
        tabOrder.append(box);
    tabOrder << QuestSelectionComboBox << QuestStartedCheckBox << QuestCompleteCheckBox1
             << QuestCompleteCheckBox2 << RewardCheckBox << StageCheckBoxes[0] << StageCheckBoxes[1]
             << StageCheckBoxes[2] << CowButton << StageCheckBoxes[3] << StageCheckBoxes[4]
             << StageCheckBoxes[5] << MultiplayerDoneCheckBox;
    return tabOrder;
}

void CharacterWindow::ShowActProgress()
{
    ActDifficultyComboBox->setCurrentIndex(AllowedDifficultyIndex(Data()));
    ActComboBox->setCurrentIndex(0);
    UpdateActCheckBoxes();
}

void CharacterWindow::UpdateActCheckBoxes()
{
    {
        const QScopedValueRollback updating(mActUpdating, true);
        const int d = ActDifficultyComboBox->currentIndex();
        const int a = ActComboBox->currentIndex();
        const bool enabled = IsActEnabled(Data().CharacterHeader, d, a);
        const std::uint32_t bits = GetWaypointBits(Data().CharacterHeader, d, a);

        ActEnabledCheckBox->setChecked(enabled);
        for (QCheckBox *box : WayPointCheckBoxes)
            box->setEnabled(enabled);
        // Act IV has three waypoints; its other six boxes are hidden but keep their ticks.
        const int shown = a == 3 ? WaypointCount(a) : Progress::WaypointBoxCount;
        for (int k = 0; k < Progress::WaypointBoxCount; ++k)
            WayPointCheckBoxes[std::size_t(k)]->setVisible(k < shown);
        for (int k = 0; k < Progress::WaypointBoxCount; ++k)
            WayPointCheckBoxes[std::size_t(k)]->setChecked(bits & (1u << k));
        for (int k = 0; k < WaypointCount(a); ++k)
            WayPointCheckBoxes[std::size_t(k)]->setText(
                QString::fromLatin1(WaypointNames[std::size_t(a)][std::size_t(k)]));

        if (a >= 0 && a < Progress::ActCount) {
            QuestSelectionComboBox->clear();
            QuestSelectionComboBox->addItems(names(QuestNames[std::size_t(a)]));
            QuestSelectionComboBox->setCurrentIndex(0);
        }
    }
    QuestSelectionComboBoxChange();
}

void CharacterWindow::ActEnabledCheckBoxClick()
{
    if (mActUpdating)
        return;
    const int a = ActComboBox->currentIndex();
    const int d = ActDifficultyComboBox->currentIndex();
    if (IsProgressIndex(d, a))
        SetActEnabled(Data().CharacterHeader, d, a, ActEnabledCheckBox->isChecked());
    UpdateActCheckBoxes();
}

void CharacterWindow::StoreWaypoints()
{
    if (mActUpdating)
        return;
    const int d = ActDifficultyComboBox->currentIndex();
    const int a = ActComboBox->currentIndex();
    if (!IsProgressIndex(d, a)) {
        UpdateActCheckBoxes();
        return;
    }
    // The hidden boxes count too: in act IV boxes 4 and 5 give back word bits 30 and 31.
    std::uint32_t bits = 0;
    for (int k = 0; k < Progress::WaypointBoxCount; ++k)
        if (WayPointCheckBoxes[std::size_t(k)]->isChecked())
            bits |= 1u << k;
    SetWaypointBits(Data().CharacterHeader, d, a, bits);
}

void CharacterWindow::QuestSelectionComboBoxChange()
{
    const int a = ActComboBox->currentIndex();
    const int q = QuestSelectionComboBox->currentIndex();
    const int d = ActDifficultyComboBox->currentIndex();
    const std::uint16_t word = GetQuestWord(Data().CharacterHeader, d, a, q);
    const QScopedValueRollback updating(mQuestUpdating, true);
    for (const QuestBox &b : QuestBoxes)
        boxOf(*this, b)->setChecked(word & flagOf(b).flag);
}

void CharacterWindow::StoreQuestFlags()
{
    if (mQuestUpdating)
        return;
    const int a = ActComboBox->currentIndex();
    const int q = QuestSelectionComboBox->currentIndex();
    const int d = ActDifficultyComboBox->currentIndex();
    if (!IsQuestIndex(d, a, q)) {
        QuestSelectionComboBoxChange();
        return;
    }
    std::uint16_t flags = 0;
    for (const QuestBox &b : QuestBoxes)
        if (boxOf(*this, b)->isChecked())
            flags |= flagOf(b).flag;
    SetQuestFlags(Data().CharacterHeader, d, a, q, flags);
}

void CharacterWindow::CowButtonClick()
{
    ActComboBox->setCurrentIndex(CowLevelAct);
    UpdateActCheckBoxes();
    QuestSelectionComboBox->setCurrentIndex(CowLevelQuest);
    if (!IsQuestIndex(ActDifficultyComboBox->currentIndex(), CowLevelAct, CowLevelQuest)) {
        // No difficulty: nothing can be stored, so the boxes keep showing no flags.
        QuestSelectionComboBoxChange();
        return;
    }
    // Not guarded: each box that changes stores the boxes as they stand; the last store below
    // leaves exactly the preset.
    for (const QuestBox &b : QuestBoxes)
        boxOf(*this, b)->setChecked(CowLevelPreset & flagOf(b).flag);
    StoreQuestFlags();
}
