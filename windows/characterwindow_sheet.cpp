// The character sheet and the skills of the character window: name, allowed difficulty,
// class, char-select level, attributes, life, mana, stamina, level, points, experience, gold
// and the skill levels. Each handler reads its control, runs one model operation and shows
// what was stored.

#include "characterwindow.h"

#include "bindings.h"
#include "controls.h"
#include "dialogs.h"
#include "errors.h"
#include "exitevents.h"
#include "gamerules.h"
#include "hints.h"
#include "sheet.h"
#include "skills.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

const QString GoldCapText =
    QStringLiteral("Amount of gold can't be raised above max for your level or the game will "
                   "zero it");
const QString GoldCapCaption = QStringLiteral("Gold amount too high");

constexpr int FieldHeight = 21;
constexpr int ListHeight = 22;

// How a control of the sheet is made and bound.
enum class Control {
    Name,       // the name field: stores every change as it is typed
    Value,      // a numeric field that commits its value on exit
    PanelValue, // a field of the attribute panel: any exit commits all ten (CommitStatsPanel)
    SkillLevel, // the level of the skill selected in the skill list, committed on exit
    List,       // a drop-down list the user picks from
};

// One control of the sheet and its label, in the order Tab reaches them. The label stands left
// of the control on its row, named after it ("LevelEdit": "LevelLabel") unless `labelName`
// says otherwise; without a label width, `label` is only the control's accessible name. A
// Value row stores `value` on exit with CommitSheetField, unless a handler of its own does more
// (the attribute panel commits all ten). The member is where the window keeps the control, if
// anywhere.
struct SheetRow {
    const char *name;
    Control control;
    std::optional<SheetValue> value;
    int left, top, width;
    int maxLength; // of what may be typed; 0: any length
    const char *label;
    const char *labelName;
    int labelLeft, labelWidth;
    QLineEdit *CharacterWindow::*edit;
    QComboBox *CharacterWindow::*list;
    void (CharacterWindow::*handler)();
    QStringList (*items)();
};

// The skill list reads "0" to "29" until a class fills it.
QStringList skillPositions()
{
    QStringList positions;
    for (int i = 0; i < SkillCount; ++i)
        positions << QString::number(i);
    return positions;
}

using C = Control;
using T = CharacterWindow;
using V = SheetValue;

// clang-format off
constexpr SheetRow SheetRows[] = {
    {"CharNameEdit",        C::Name,       {},                 101, 8,   110, 15, SheetLabel::CharName,                nullptr,            4,   96,  &T::CharNameEdit,        nullptr,                &T::CharNameEditChange,        nullptr},
    {"LevelEdit",           C::Value,      V::CharLevel,       252, 8,   82,  0,  SheetLabel::CharLevel,               nullptr,            216, 34,  &T::LevelEdit,           nullptr,                nullptr,                       nullptr},
    {"CharSelectLevelEdit", C::Value,      V::CharSelectLevel, 202, 34,  44,  3,  SheetLabel::CharSelectLevel,         nullptr,            4,   196, &T::CharSelectLevelEdit, nullptr,                nullptr,                       nullptr},
    {"DifficultyComboBox",  C::List,       {},                 102, 60,  86,  0,  SheetLabel::Difficulty,              nullptr,            3,   98,  nullptr,                 &T::DifficultyComboBox, &T::DifficultyComboBoxChange,  DifficultyNames},
    {"ExperienceEdit",      C::Value,      V::Experience,      256, 60,  78,  0,  SheetLabel::Experience,              nullptr,            190, 65,  &T::ExperienceEdit,      nullptr,                nullptr,                       nullptr},
    {"ClassComboBox",       C::List,       {},                 102, 86,  86,  0,  SheetLabel::Class,                   nullptr,            3,   98,  nullptr,                 &T::ClassComboBox,      &T::ClassComboBoxChange,       ClassNames},
    {"StatPointsEdit",      C::Value,      V::StatPoints,      118, 112, 70,  15, SheetLabel::StatPoints,              nullptr,            4,   113, &T::StatPointsEdit,      nullptr,                nullptr,                       nullptr},
    {"StrengthEdit",        C::PanelValue, V::Strength,        64,  6,   90,  10, SheetLabel::Strength,                nullptr,            6,   56,  &T::StrengthEdit,        nullptr,                &T::CommitStatsPanel,              nullptr},
    {"EnergyEdit",          C::PanelValue, V::Energy,          64,  30,  90,  10, SheetLabel::Energy,                  nullptr,            6,   56,  &T::EnergyEdit,          nullptr,                &T::CommitStatsPanel,              nullptr},
    {"DexterityEdit",       C::PanelValue, V::Dexterity,       64,  54,  90,  10, SheetLabel::Dexterity,               nullptr,            6,   56,  &T::DexterityEdit,       nullptr,                &T::CommitStatsPanel,              nullptr},
    {"VitalityEdit",        C::PanelValue, V::Vitality,        64,  78,  90,  10, SheetLabel::Vitality,                nullptr,            6,   56,  &T::VitalityEdit,        nullptr,                &T::CommitStatsPanel,              nullptr},
    {"LifeEdit",            C::PanelValue, V::Life,            220, 6,   90,  10, SheetLabel::Life,                    nullptr,            162, 56,  &T::LifeEdit,            nullptr,                &T::CommitStatsPanel,              nullptr},
    {"MaxLifeEdit",         C::PanelValue, V::MaxLife,         220, 30,  90,  10, SheetLabel::MaxLife,                 nullptr,            162, 56,  &T::MaxLifeEdit,         nullptr,                &T::CommitStatsPanel,              nullptr},
    {"ManaEdit",            C::PanelValue, V::Mana,            220, 54,  90,  10, SheetLabel::Mana,                    nullptr,            162, 56,  &T::ManaEdit,            nullptr,                &T::CommitStatsPanel,              nullptr},
    {"MaxManaEdit",         C::PanelValue, V::MaxMana,         220, 78,  90,  10, SheetLabel::MaxMana,                 nullptr,            162, 56,  &T::MaxManaEdit,         nullptr,                &T::CommitStatsPanel,              nullptr},
    {"StaminaEdit",         C::PanelValue, V::Stamina,         64,  102, 60,  10, SheetLabel::Stamina,                 nullptr,            6,   56,  &T::StaminaEdit,         nullptr,                &T::CommitStatsPanel,              nullptr},
    // Only a "/" stands beside it; it is named like its neighbours "MaxLife" and "MaxMana".
    {"MaxStaminaEdit",      C::PanelValue, V::MaxStamina,      138, 102, 60,  10, SheetLabel::MaxStamina,              nullptr,            0,   0,   &T::MaxStaminaEdit,      nullptr,                &T::CommitStatsPanel,              nullptr},
    {"GoldPersonEdit",      C::Value,      V::Gold,            93,  274, 74,  0,  SheetLabel::Gold,                    nullptr,            4,   88,  &T::GoldPersonEdit,      nullptr,                nullptr,                       nullptr},
    {"GoldStashEdit",       C::Value,      V::StashGold,       252, 274, 82,  0,  SheetLabel::StashGold,               nullptr,            174, 76,  &T::GoldStashEdit,       nullptr,                nullptr,                       nullptr},
    {"SkillPointsEdit",     C::Value,      V::SkillPoints,     124, 300, 70,  15, SheetLabel::SkillPoints,             nullptr,            4,   118, &T::SkillPointsEdit,     nullptr,                nullptr,                       nullptr},
    {"SkillComboBox",       C::List,       {},                 116, 328, 150, 0,  SheetLabel::SkillLevels,             "SkillLevelsLabel", 4,   110, nullptr,                 &T::SkillComboBox,      &T::UpdateSkillEdit,           skillPositions},
    {"SkillEdit",           C::SkillLevel, {},                 270, 328, 36,  2,  SheetLabel::SkillLevel,              nullptr,            0,   0,   &T::SkillEdit,           nullptr,                &T::SkillEditExit,             nullptr},
};
// clang-format on

constexpr bool holdsValue(const SheetRow &row)
{
    return row.value.has_value();
}

constexpr const SheetRow *rowOf(SheetValue value)
{
    for (const SheetRow &row : SheetRows) {
        if (row.value == value)
            return &row;
    }
    return nullptr;
}

constexpr bool panelFieldsKnown()
{
    for (const SheetValue value : StatsCommitOrder) {
        if (!rowOf(value) || rowOf(value)->control != Control::PanelValue)
            return false;
    }
    return true;
}
static_assert(panelFieldsKnown());

QString labelNameOf(const SheetRow &row)
{
    if (row.labelName)
        return QString::fromLatin1(row.labelName);
    QString name = QString::fromLatin1(row.name);
    for (const QLatin1String suffix : {QLatin1String("ComboBox"), QLatin1String("Edit")}) {
        if (name.endsWith(suffix)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name + QLatin1String("Label");
}

// A commit runs after the focus has moved on, and the ten-field commit rewrites fields the
// user may just have tabbed into. A field whose text stays is left alone, so that it keeps
// the selection that Tab gave it (the exit then ends the committed field's own undo history);
// one that has the focus and all of its text selected gets the new text selected whole again.
void ShowCommittedText(QLineEdit *field, const QString &shown)
{
    if (field->text() == shown) {
        // It shows the stored value now, as if the program had set it: no typed text is
        // pending in it.
        field->setModified(false);
        return;
    }
    const bool wholeSelected =
        field->hasFocus() && field->hasSelectedText() && field->selectedText() == field->text();
    field->setText(shown);
    if (wholeSelected)
        field->selectAll();
}

} // namespace

QList<QWidget *> CharacterWindow::CreateSheetControls()
{
    // The attributes and the life, mana and stamina pairs sit on a sunken panel.
    StatsPanel = new QFrame(this);
    StatsPanel->setObjectName(QStringLiteral("Panel1"));
    StatsPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatsPanel->setGeometry(4, 138, 330, 130);

    QList<QWidget *> tabOrder;
    for (const SheetRow &row : SheetRows) {
        QWidget *parent =
            row.control == Control::PanelValue ? StatsPanel : static_cast<QWidget *>(this);
        const QString name = QString::fromLatin1(row.name);
        QWidget *control = nullptr;
        int height = FieldHeight;
        if (row.control == Control::List) {
            height = ListHeight;
            auto *list =
                AddDropDownList(parent, name, {row.left, row.top, row.width, height}, row.items());
            if (row.list)
                this->*row.list = list;
            control = list;
        } else {
            auto *edit =
                AddEdit(parent, name, {row.left, row.top, row.width, height}, row.maxLength);
            if (row.edit)
                this->*row.edit = edit;
            control = edit;
        }
        if (row.labelWidth > 0)
            AddLabel(parent, labelNameOf(row), QCoreApplication::translate("Sheet", row.label),
                     {row.labelLeft, row.top, row.labelWidth, height}, control);
        else
            control->setAccessibleName(QCoreApplication::translate("Sheet", row.label));
        tabOrder.append(control);
    }
    CharNameEdit->setText(QStringLiteral("JohnDoe"));

    ExperienceNoteLabel = AddLabel(
        this, QStringLiteral("ExperienceNoteLabel"),
        QStringLiteral("Note: exp and level must match or game will crash when you kill something"),
        {190, 85, 145, 50});
    ExperienceNoteLabel->setWordWrap(true);
    ExperienceNoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *slash = AddLabel(StatsPanel, QStringLiteral("StaminaSlashLabel"), QStringLiteral("/"),
                           {126, 102, 10, FieldHeight});
    slash->setAlignment(Qt::AlignCenter);

    // Handlers are bound once the design state is set, so that it stores nothing.
    ExitEvents &exits = Exits();
    for (const SheetRow &row : SheetRows) {
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(row.name));
        const auto handler = row.handler;
        const std::optional<SheetValue> value = row.value;
        switch (row.control) {
        case Control::Name:
            BindEditChange(static_cast<QLineEdit *>(control),
                           [this, handler] { (this->*handler)(); });
            break;
        case Control::List:
            BindComboBoxChange(static_cast<QComboBox *>(control),
                               [this, handler] { (this->*handler)(); });
            break;
        case Control::Value:
        case Control::PanelValue:
        case Control::SkillLevel:
            exits.OnExit(control, [this, handler, value, control] {
                if (handler)
                    (this->*handler)();
                else
                    CommitSheetField(static_cast<QLineEdit *>(control), *value);
            });
            break;
        }
    }
    return tabOrder;
}

void CharacterWindow::ShowCharacterIdentity()
{
    ShowCharName();
    DifficultyComboBox->setCurrentIndex(AllowedDifficultyIndex(Data()));
    ClassComboBox->setCurrentIndex(ClassSelectorIndex(Data()));
    // The class selector holds the stored class, or nothing for a class outside the five: the
    // file's class is kept as it is then, and the skill list keeps its entries.
    RefillSkillList();
    CharSelectLevelEdit->setText(ShownText(Data(), SheetValue::CharSelectLevel));
}

void CharacterWindow::ShowCharacterValues()
{
    for (const SheetRow &row : SheetRows) {
        if (row.value && *row.value != SheetValue::CharSelectLevel)
            SheetField(*row.value)->setText(ShownText(Data(), *row.value));
    }
}

QLineEdit *CharacterWindow::SheetField(SheetValue value) const
{
    const SheetRow *row = rowOf(value);
    return row ? findChild<QLineEdit *>(QString::fromLatin1(row->name)) : nullptr;
}

void CharacterWindow::ShowCharName()
{
    CharNameEdit->setText(CharName(Data()));
}

void CharacterWindow::CommitSheetField(QLineEdit *field, SheetValue value)
{
    const CommitResult result = CommitValue(Data(), value, field->text());
    if (!result.ok())
        throw HandlerError(*result.failure, field);
    if (result.goldCapped)
        ShowMessage(window(), GoldCapText, GoldCapCaption, GoldCapNote(Data(), value));
    ShowCommittedText(field, result.shown);
}

void CharacterWindow::RefillSkillList()
{
    const QStringList names = ClassSkillNames(CharClass(Data()));
    for (int i = 0; i < names.size() && i < SkillComboBox->count(); ++i)
        SkillComboBox->setItemText(i, names[i]);
}

void CharacterWindow::CharNameEditChange()
{
    SetCharName(Data(), CharNameEdit->text());
}

void CharacterWindow::DifficultyComboBoxChange()
{
    SetAllowedDifficulty(Data(), DifficultyComboBox->currentIndex());
}

void CharacterWindow::CommitStatsPanel()
{
    // The first rejected text ends the run; the values before it stay committed.
    for (const SheetValue value : StatsCommitOrder)
        CommitSheetField(SheetField(value), value);
}

void CharacterWindow::ClassComboBoxChange()
{
    SetCharClass(Data(), ClassComboBox->currentIndex());
    RefillSkillList();
}

void CharacterWindow::UpdateSkillEdit()
{
    SkillEdit->setText(SkillLevelText(Data(), SkillComboBox->currentIndex()));
}

void CharacterWindow::SkillEditExit()
{
    const int index = SkillComboBox->currentIndex();
    if (index < 0)
        return;
    const CommitResult result = CommitSkillLevel(Data(), index, SkillEdit->text());
    if (!result.ok())
        throw HandlerError(*result.failure, SkillEdit);
    ShowCommittedText(SkillEdit, result.shown);
}

QList<QWidget *> CharacterWindow::CreateRuleControls()
{
    HardcoreCheckBox = AddCheckBox(this, QStringLiteral("HardcoreCheckBox"),
                                   QCoreApplication::translate("Rules", Status::HardcoreCaption),
                                   {8, 414, 90, 17});
    DiedCheckBox =
        AddCheckBox(this, QStringLiteral("DiedCheckBox"),
                    QCoreApplication::translate("Rules", Status::DiedCaption), {104, 414, 90, 17});
    ExperienceCheckLabel =
        AddLabel(this, QStringLiteral("ExperienceCheckLabel"), QString(), {8, 438, 252, 17});
    ExperienceMatchButton = new QPushButton(QStringLiteral("Match"), this);
    ExperienceMatchButton->setObjectName(QStringLiteral("ExperienceMatchButton"));
    ExperienceMatchButton->setGeometry(262, 434, 72, 23);
    SetHint(ExperienceMatchButton,
            QStringLiteral("Set the experience to the least that the level needs"), true);
    CharNameCheckLabel =
        AddLabel(this, QStringLiteral("CharNameCheckLabel"), NameRuleText, {346, 412, 324, 34});
    CharNameCheckLabel->setWordWrap(true);
    CharNameCheckLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget *hidden : {static_cast<QWidget *>(ExperienceCheckLabel),
                            static_cast<QWidget *>(ExperienceMatchButton),
                            static_cast<QWidget *>(CharNameCheckLabel)})
        hidden->hide();

    BindCheckBoxClick(HardcoreCheckBox, [this] { HardcoreCheckBoxClick(); });
    BindCheckBoxClick(DiedCheckBox, [this] { DiedCheckBoxClick(); });
    BindButtonClick(ExperienceMatchButton, [this] { ExperienceMatchButtonClick(); });
    return {HardcoreCheckBox, DiedCheckBox, ExperienceMatchButton};
}

void CharacterWindow::ShowRuleChecks()
{
    const CharacterData &character = Data();
    const QString experience = ExperienceCheckText(character);
    ExperienceCheckLabel->setText(experience);
    ExperienceCheckLabel->setVisible(!experience.isEmpty());
    ExperienceMatchButton->setVisible(!experience.isEmpty() &&
                                      ExperienceOfLevel(CharacterLevel(character)).has_value());
    CharNameCheckLabel->setVisible(!IsNameTheGameTakes(CharName(character)));
    // Setting the boxes raises their click handlers, which write back the same bits.
    HardcoreCheckBox->setChecked(HasStatus(character, Status::Hardcore));
    DiedCheckBox->setChecked(HasStatus(character, Status::Died));
}

void CharacterWindow::ExperienceMatchButtonClick()
{
    mDocument->Change([](CharacterData &character) { return MatchExperienceToLevel(character); });
}

void CharacterWindow::HardcoreCheckBoxClick()
{
    SetStatus(Data(), Status::Hardcore, HardcoreCheckBox->isChecked());
}

void CharacterWindow::DiedCheckBoxClick()
{
    SetStatus(Data(), Status::Died, DiedCheckBox->isChecked());
}
