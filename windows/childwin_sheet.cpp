// The character sheet and the skills of the character window: name, allowed difficulty,
// class, char-select level, attributes, life, mana, stamina, level, points, experience, gold
// and the skill levels. Each handler reads its control, runs one model operation and shows
// what was stored.

#include "ChildWin.h"

#include "bindings.h"
#include "controls.h"
#include "dialogs.h"
#include "errors.h"
#include "exitevents.h"
#include "sheet.h"
#include "skills.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

const QString GoldCapText =
    QStringLiteral("Amount of gold can't be raised above max for your level or the game will "
                   "zero it");
const QString GoldCapCaption = QStringLiteral("Gold amount too high");

constexpr int FieldHeight = 21;
constexpr int ListHeight = 22;

// The numeric fields the load fills from the model, in the order it fills them.
struct SheetField {
    SheetValue value;
    QLineEdit *TMDIChild::*field;
};
constexpr SheetField SheetFields[] = {
    {SheetValue::Strength, &TMDIChild::StrengthEdit},
    {SheetValue::Energy, &TMDIChild::EnergyEdit},
    {SheetValue::Dexterity, &TMDIChild::DexterityEdit},
    {SheetValue::Vitality, &TMDIChild::VitalityEdit},
    {SheetValue::StatPoints, &TMDIChild::StatPointsEdit},
    {SheetValue::SkillPoints, &TMDIChild::SkillPointsEdit},
    {SheetValue::Life, &TMDIChild::LifeEdit},
    {SheetValue::MaxLife, &TMDIChild::MaxLifeEdit},
    {SheetValue::Mana, &TMDIChild::ManaEdit},
    {SheetValue::MaxMana, &TMDIChild::MaxManaEdit},
    {SheetValue::Stamina, &TMDIChild::StaminaEdit},
    {SheetValue::MaxStamina, &TMDIChild::MaxStaminaEdit},
    {SheetValue::CharLevel, &TMDIChild::LevelEdit},
    {SheetValue::Experience, &TMDIChild::ExperienceEdit},
    {SheetValue::Gold, &TMDIChild::GoldPersonEdit},
    {SheetValue::StashGold, &TMDIChild::GoldStashEdit},
};

// A commit runs after the focus has moved on, and the ten-field commit rewrites fields the
// user may just have tabbed into. A field whose text stays is left alone, so that it keeps
// the selection and the undo history that Tab gave it; one that has the focus and all of its
// text selected gets the new text selected whole again.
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

constexpr QLineEdit *TMDIChild::*fieldOf(SheetValue value)
{
    for (const SheetField &f : SheetFields) {
        if (f.value == value)
            return f.field;
    }
    return nullptr;
}

constexpr bool panelFieldsKnown()
{
    for (const SheetValue value : StatsCommitOrder) {
        if (!fieldOf(value))
            return false;
    }
    return true;
}
static_assert(panelFieldsKnown());

} // namespace

void TMDIChild::CreateSheetControls()
{
    // Name, level and char-select level at the top.
    CharNameEdit = AddEdit(this, QStringLiteral("CharNameEdit"), {101, 8, 110, FieldHeight}, 15);
    CharNameEdit->setText(QStringLiteral("JohnDoe"));
    AddLabel(this, QStringLiteral("CharNameLabel"), QStringLiteral("Character Name:"),
             {4, 8, 96, FieldHeight}, CharNameEdit);
    LevelEdit = AddEdit(this, QStringLiteral("LevelEdit"), {252, 8, 82, FieldHeight});
    AddLabel(this, QStringLiteral("LevelLabel"), QStringLiteral("Level:"),
             {216, 8, 34, FieldHeight}, LevelEdit);
    CharSelectLevelEdit =
        AddEdit(this, QStringLiteral("CharSelectLevelEdit"), {202, 34, 44, FieldHeight}, 3);
    AddLabel(this, QStringLiteral("CharSelectLevelLabel"),
             QStringLiteral("Level shown on char select screen:"), {4, 34, 196, FieldHeight},
             CharSelectLevelEdit);

    // Difficulty and class under the name; experience and its note to the right.
    DifficultyComboBox = AddDropDownList(this, QStringLiteral("DifficultyComboBox"),
                                         {102, 60, 86, ListHeight}, DifficultyNames());
    AddLabel(this, QStringLiteral("DifficultyLabel"), QStringLiteral("Difficulty allowed:"),
             {3, 60, 98, ListHeight}, DifficultyComboBox);
    ClassComboBox = AddDropDownList(this, QStringLiteral("ClassComboBox"),
                                    {102, 86, 86, ListHeight}, ClassNames());
    AddLabel(this, QStringLiteral("ClassLabel"), QStringLiteral("Class:"), {3, 86, 98, ListHeight},
             ClassComboBox);
    ExperienceEdit = AddEdit(this, QStringLiteral("ExperienceEdit"), {256, 60, 78, FieldHeight});
    AddLabel(this, QStringLiteral("ExperienceLabel"), QStringLiteral("Experience:"),
             {190, 60, 65, FieldHeight}, ExperienceEdit);
    ExperienceNoteLabel = AddLabel(
        this, QStringLiteral("ExperienceNoteLabel"),
        QStringLiteral("Note: exp and level must match or game will crash when you kill something"),
        {190, 85, 145, 50});
    ExperienceNoteLabel->setWordWrap(true);
    ExperienceNoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StatPointsEdit =
        AddEdit(this, QStringLiteral("StatPointsEdit"), {118, 112, 70, FieldHeight}, 15);
    AddLabel(this, QStringLiteral("StatPointsLabel"), QStringLiteral("Available Stat Points"),
             {4, 112, 113, FieldHeight}, StatPointsEdit);

    // The attributes and the life, mana and stamina pairs.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(4, 138, 330, 130);
    struct PanelField {
        QLineEdit *TMDIChild::*field;
        const char *name;
        const char *label;
        int column;
        int row;
    };
    const PanelField panelFields[] = {
        {&TMDIChild::StrengthEdit, "StrengthEdit", "Strength:", 0, 0},
        {&TMDIChild::EnergyEdit, "EnergyEdit", "Energy:", 0, 1},
        {&TMDIChild::DexterityEdit, "DexterityEdit", "Dexterity:", 0, 2},
        {&TMDIChild::VitalityEdit, "VitalityEdit", "Vitality:", 0, 3},
        {&TMDIChild::LifeEdit, "LifeEdit", "Life:", 1, 0},
        {&TMDIChild::MaxLifeEdit, "MaxLifeEdit", "MaxLife:", 1, 1},
        {&TMDIChild::ManaEdit, "ManaEdit", "Mana:", 1, 2},
        {&TMDIChild::MaxManaEdit, "MaxManaEdit", "MaxMana:", 1, 3},
    };
    for (const PanelField &f : panelFields) {
        const int x = f.column == 0 ? 6 : 162;
        const int y = 6 + 24 * f.row;
        const QString name = QString::fromLatin1(f.name);
        this->*f.field = AddEdit(Panel1, name, {x + 58, y, 90, FieldHeight}, 10);
        AddLabel(Panel1, QString(name).replace(QLatin1String("Edit"), QLatin1String("Label")),
                 QString::fromLatin1(f.label), {x, y, 56, FieldHeight}, this->*f.field);
    }
    StaminaEdit = AddEdit(Panel1, QStringLiteral("StaminaEdit"), {64, 102, 60, FieldHeight}, 10);
    AddLabel(Panel1, QStringLiteral("StaminaLabel"), QStringLiteral("Stamina:"),
             {6, 102, 56, FieldHeight}, StaminaEdit);
    auto *slash = AddLabel(Panel1, QStringLiteral("StaminaSlashLabel"), QStringLiteral("/"),
                           {126, 102, 10, FieldHeight});
    slash->setAlignment(Qt::AlignCenter);
    MaxStaminaEdit =
        AddEdit(Panel1, QStringLiteral("MaxStaminaEdit"), {138, 102, 60, FieldHeight}, 10);
    // Only a "/" stands beside it; it is named like its neighbours "MaxLife" and "MaxMana".
    MaxStaminaEdit->setAccessibleName(QStringLiteral("MaxStamina"));

    GoldPersonEdit = AddEdit(this, QStringLiteral("GoldPersonEdit"), {93, 274, 74, FieldHeight});
    AddLabel(this, QStringLiteral("GoldPersonLabel"), QStringLiteral("Gold on person:"),
             {4, 274, 88, FieldHeight}, GoldPersonEdit);
    GoldStashEdit = AddEdit(this, QStringLiteral("GoldStashEdit"), {252, 274, 82, FieldHeight});
    AddLabel(this, QStringLiteral("GoldStashLabel"), QStringLiteral("Gold in stash:"),
             {174, 274, 76, FieldHeight}, GoldStashEdit);
    SkillPointsEdit =
        AddEdit(this, QStringLiteral("SkillPointsEdit"), {124, 300, 70, FieldHeight}, 15);
    AddLabel(this, QStringLiteral("SkillPointsLabel"), QStringLiteral("Available Skill Points:"),
             {4, 300, 118, FieldHeight}, SkillPointsEdit);

    // The skill list reads "0" to "29" until a class fills it.
    QStringList positions;
    for (int i = 0; i < SkillCount; ++i)
        positions << QString::number(i);
    SkillComboBox = AddDropDownList(this, QStringLiteral("SkillComboBox"),
                                    {116, 328, 150, ListHeight}, positions);
    AddLabel(this, QStringLiteral("SkillLevelsLabel"), QStringLiteral("Current Skill Levels:"),
             {4, 328, 110, ListHeight}, SkillComboBox);
    SkillEdit = AddEdit(this, QStringLiteral("SkillEdit"), {270, 328, 36, FieldHeight}, 2);
    SkillEdit->setAccessibleName(QStringLiteral("Skill level"));

    // Handlers are bound once the design state is set, so that it stores nothing.
    BindEditChange(CharNameEdit, [this] { CharNameEditChange(); });
    BindComboBoxChange(DifficultyComboBox, [this] { DifficultyComboBoxChange(); });
    BindComboBoxChange(ClassComboBox, [this] { UpdateSkillComboBox(); });
    BindComboBoxChange(SkillComboBox, [this] { UpdateSkillEdit(); });
    ExitEvents &exits = Exits();
    exits.OnExit(CharSelectLevelEdit, [this] { CharSelectLevelEditChange(); });
    exits.OnExit(LevelEdit, [this] { LevelEditExit(); });
    exits.OnExit(ExperienceEdit, [this] { ExperienceEditExit(); });
    exits.OnExit(StatPointsEdit, [this] { StatPointsEditExit(); });
    exits.OnExit(SkillPointsEdit, [this] { SkillPointsEditExit(); });
    exits.OnExit(GoldPersonEdit, [this] { GoldPersonEditExit(); });
    exits.OnExit(GoldStashEdit, [this] { GoldStashEditExit(); });
    for (QLineEdit *field : {StrengthEdit, EnergyEdit, DexterityEdit, VitalityEdit, LifeEdit,
                             MaxLifeEdit, ManaEdit, MaxManaEdit, StaminaEdit, MaxStaminaEdit})
        exits.OnExit(field, [this] { statsUpdated(); });
    exits.OnExit(SkillEdit, [this] { SkillEditExit(); });
}

void TMDIChild::ShowCharacterIdentity()
{
    ShowCharName();
    DifficultyComboBox->setCurrentIndex(AllowedDifficultyIndex(Data()));
    ClassComboBox->setCurrentIndex(ClassSelectorIndex(Data()));
    // The class selector holds the stored class, or nothing for a class outside the five: the
    // file's class is kept as it is then, and the skill list keeps its entries.
    RefillSkillList();
    CharSelectLevelEdit->setText(ShownText(Data(), SheetValue::CharSelectLevel));
}

void TMDIChild::ShowCharacterValues()
{
    for (const SheetField &f : SheetFields)
        (this->*f.field)->setText(ShownText(Data(), f.value));
}

void TMDIChild::ShowCharName()
{
    CharNameEdit->setText(CharName(Data()));
}

void TMDIChild::CommitSheetField(QLineEdit *field, SheetValue value)
{
    const CommitResult result = CommitValue(Data(), value, field->text());
    if (!result.ok())
        throw HandlerError(*result.failure, field);
    if (result.goldCapped)
        ShowMessage(window(), GoldCapText, GoldCapCaption);
    ShowCommittedText(field, result.shown);
}

void TMDIChild::RefillSkillList()
{
    const QStringList names = ClassSkillNames(CharClass(Data()));
    for (int i = 0; i < names.size() && i < SkillComboBox->count(); ++i)
        SkillComboBox->setItemText(i, names[i]);
}

void TMDIChild::CharNameEditChange()
{
    SetCharName(Data(), CharNameEdit->text());
}

void TMDIChild::DifficultyComboBoxChange()
{
    SetAllowedDifficulty(Data(), DifficultyComboBox->currentIndex());
}

void TMDIChild::CharSelectLevelEditChange()
{
    CommitSheetField(CharSelectLevelEdit, SheetValue::CharSelectLevel);
}

void TMDIChild::LevelEditExit()
{
    CommitSheetField(LevelEdit, SheetValue::CharLevel);
}

void TMDIChild::ExperienceEditExit()
{
    CommitSheetField(ExperienceEdit, SheetValue::Experience);
}

void TMDIChild::StatPointsEditExit()
{
    CommitSheetField(StatPointsEdit, SheetValue::StatPoints);
}

void TMDIChild::SkillPointsEditExit()
{
    CommitSheetField(SkillPointsEdit, SheetValue::SkillPoints);
}

void TMDIChild::GoldPersonEditExit()
{
    CommitSheetField(GoldPersonEdit, SheetValue::Gold);
}

void TMDIChild::GoldStashEditExit()
{
    CommitSheetField(GoldStashEdit, SheetValue::StashGold);
}

void TMDIChild::statsUpdated()
{
    // The first rejected text ends the run; the values before it stay committed.
    for (const SheetValue value : StatsCommitOrder)
        CommitSheetField(this->*fieldOf(value), value);
}

void TMDIChild::UpdateSkillComboBox()
{
    SetCharClass(Data(), ClassComboBox->currentIndex());
    RefillSkillList();
}

void TMDIChild::UpdateSkillEdit()
{
    SkillEdit->setText(SkillLevelText(Data(), SkillComboBox->currentIndex()));
}

void TMDIChild::SkillEditExit()
{
    const int index = SkillComboBox->currentIndex();
    if (index < 0)
        return;
    const CommitResult result = CommitSkillLevel(Data(), index, SkillEdit->text());
    if (!result.ok())
        throw HandlerError(*result.failure, SkillEdit);
    ShowCommittedText(SkillEdit, result.shown);
}
