/*
 * Checks the names a character document gives its undo and redo steps. Each case in the table
 * makes one change to a freshly built character; the test then expects its name from UndoName, and
 * after an undo from RedoName. Changes reach the document in three ways: straight into its data,
 * through the item editor's model, which reports to the document by an observer, or through the
 * document's own Change, Reload and ReadInstead. The first two become a step only when RecordStep
 * is called afterwards.
 */
#include "support/characterfixture.h"

#include "characterdocument.h"
#include "gamerules.h"
#include "itemeditormodel.h"
#include "progress.h"
#include "sheet.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t Buckler = 0xC5;
constexpr std::uint32_t ShortSword = 0x19;

// Takes the column before the row, while ItemSelection is filled row first:
// cell(ItemLocation::Stash, 3, 2) gives {Stash, 2, 3}.
ItemSelection cell(ItemLocation kind, int column, int row)
{
    return {kind, row, column};
}

DiabloItem item(std::uint32_t type, const ItemSelection &place)
{
    DiabloItem made;
    made.SetItemType(type);
    made.SetLocation(PositionOf(place));
    return made;
}

const ItemSelection BucklerHome = cell(ItemLocation::Inventory, 0, 0);
const ItemSelection SwordHome = cell(ItemLocation::Stash, 1, 0);
const ItemSelection Free = cell(ItemLocation::Stash, 3, 2);

// A level 12 character at the experience of level 11, with a buckler and a short sword, read
// from its file by a document, and the item editor's model on its items.
struct Character {
    // Members are destroyed in reverse order, so items goes before the document that its observer
    // calls, and the folder with the files goes last.
    QTemporaryDir folder;
    QString path;
    QString backup;
    CharacterDocument document;
    std::unique_ptr<ItemEditorModel> items;

    Character()
    {
        CharacterData data;
        MarkEarlyFormat(data);
        SetCharName(data, QStringLiteral("Zed"));
        EXPECT_TRUE(CommitValue(data, SheetValue::CharLevel, QStringLiteral("12")).ok());
        // The Match case needs this experience to disagree with level 12; if they agreed, there
        // would be no change to name.
        EXPECT_TRUE(CommitValue(data, SheetValue::Experience, QStringLiteral("57715")).ok());
        // ABox needs Hardcore set so that clearing it is a change, and the Fix case needs both
        // flags for its DeadHardcore finding.
        SetStatus(data, Status::Hardcore, true);
        SetStatus(data, Status::Died, true);
        data.Items.push_back(item(Buckler, BucklerHome));
        data.Items.push_back(item(ShortSword, SwordHome));
        // The count is a field of its own and has to be kept equal to the length of Items by hand.
        data.ItemCount = 2;
        path = QDir(folder.path()).filePath(QStringLiteral("zed.d2s"));
        EXPECT_TRUE(WriteBytes(path, CharacterFileBytes(data)));
        // Set after the first file is written, so only the backup holds 100 gold and RestoreBackup
        // brings in data that differs.
        EXPECT_TRUE(CommitValue(data, SheetValue::Gold, QStringLiteral("100")).ok());
        backup = QDir(folder.path()).filePath(QStringLiteral("zed-backup.d2s"));
        EXPECT_TRUE(WriteBytes(backup, CharacterFileBytes(data)));
        EXPECT_TRUE(document.Read(path));
        // Built after Read, because the model works on the items and the count that the document
        // has loaded.
        items = std::make_unique<ItemEditorModel>(document.Data().Items, document.Data().ItemCount);
        // The observer keeps this, so a Character must stay at the address where it was built.
        items->SetObserver([this](const ItemListEvent &e) { document.NoteItemChange(e); });
    }

    // What a window's handler does: change the data, then make the step.
    void handler(const std::function<void(CharacterData &)> &change)
    {
        change(document.Data());
        document.RecordStep();
    }
};

struct StepCase {
    const char *name;
    std::function<void(Character &)> step;
    const char *stepName;
};

const std::vector<StepCase> Steps = {
    {"AField",
     [](Character &c) {
         c.handler([](CharacterData &m) {
             EXPECT_TRUE(CommitValue(m, SheetValue::CharLevel, QStringLiteral("13")).ok());
         });
     },
     "Level"},
    {"TypingInTheName",
     [](Character &c) {
         // Both calls pass the same key, which joins Zed to Ze to Zeb into one step; as two steps,
         // the first would still be there after the test's single undo.
         const auto key = std::uintptr_t(1);
         SetCharName(c.document.Data(), QStringLiteral("Ze"));
         c.document.RecordStep(key);
         SetCharName(c.document.Data(), QStringLiteral("Zeb"));
         c.document.RecordStep(key);
     },
     "Name"},
    {"ABox",
     [](Character &c) {
         c.handler([](CharacterData &m) { SetStatus(m, Status::Hardcore, false); });
     },
     "Hardcore"},
    {"AQuestBox",
     [](Character &c) {
         c.handler([](CharacterData &m) {
             // The numbers count from 0: 1 and 1 stand for Nightmare and Act II, and 2 for the
             // act's third quest, Tainted Sun.
             SetQuestFlags(m.CharacterHeader, 1, 1, 2, QuestFlag::Stage1);
         });
     },
     "Nightmare, Act II, Tainted Sun, Stage 1 (for multi-part quests)"},
    {"Match",
     [](Character &c) {
         // Change records the step itself, so no RecordStep follows.
         c.document.Change([](CharacterData &m) { return MatchExperienceToLevel(m); });
     },
     "Experience"},
    {"Fix",
     [](Character &c) {
         c.document.Change(
             [](CharacterData &m) { return FixFinding(m, FindingKind::DeadHardcore); });
     },
     "Has died"},
    {"FixAll",
     [](Character &c) {
         // All the fixes happen inside one Change and make one step, named by the number of
         // changes instead of by a single field.
         c.document.Change([](CharacterData &m) {
             bool changed = false;
             // FixFinding stands left of the ||, so it runs for every finding; with changed first,
             // the short circuit would skip the rest after one success.
             for (const Finding &finding : CheckCharacter(m))
                 changed = FixFinding(m, finding.kind) || changed;
             return changed;
         });
     },
     "3 changes"},
    {"AnItemField",
     [](Character &c) {
         c.items->SelectCell(ItemLocation::Stash, 1, 0);
         EXPECT_EQ(c.items->EditCurrentDurability(20), ItemEditorModel::ByteEdit::Stored);
         c.document.RecordStep();
     },
     "Change Short Sword"},
    {"AnItemMove",
     [](Character &c) {
         EXPECT_TRUE(c.items->MoveItem(BucklerHome, Free));
         c.document.RecordStep();
     },
     "Move Buckler"},
    {"CutAndPaste",
     [](Character &c) {
         c.items->SelectCell(ItemLocation::Inventory, 0, 0);
         // No step is recorded between the cut and the paste, so the two together read as a move
         // and not as a removal and an addition.
         c.items->CutSelectedItem();
         c.items->SelectCell(ItemLocation::Stash, 3, 2);
         EXPECT_TRUE(c.items->PasteCut());
         c.document.RecordStep();
     },
     "Move Buckler"},
    {"CopyAndPaste",
     [](Character &c) {
         EXPECT_NE(c.items->AddCopy(*c.document.Data().Items[0], Free), nullptr);
         c.document.RecordStep();
     },
     "Add Buckler"},
    {"DeleteOrRemove",
     [](Character &c) {
         c.items->SelectCell(ItemLocation::Inventory, 0, 0);
         EXPECT_EQ(c.items->RemoveSelectedItem(), ItemEditorModel::Refusal::None);
         c.document.RecordStep();
     },
     "Remove Buckler"},
    {"LoadIntoAnEmptyPlace",
     [](Character &c) {
         c.items->SelectCell(ItemLocation::Stash, 3, 2);
         c.items->LoadItemIntoSelection(std::make_unique<DiabloItem>(item(ShortSword, Free)));
         c.document.RecordStep();
     },
     "Add Short Sword"},
    {"LoadOverAnItem",
     [](Character &c) {
         // The selected cell holds the buckler, and the step is named after that item, not after
         // the short sword that is loaded.
         c.items->SelectCell(ItemLocation::Inventory, 0, 0);
         c.items->LoadItemIntoSelection(std::make_unique<DiabloItem>(item(ShortSword, Free)));
         c.document.RecordStep();
     },
     "Change Buckler"},
    {"Reload",
     [](Character &c) {
         // Puts a level 40 character in the file behind the document's back, so that Reload finds
         // something different from what was read.
         CharacterData changed;
         changed.Fixed() = c.document.Data().Fixed();
         EXPECT_TRUE(CommitValue(changed, SheetValue::CharLevel, QStringLiteral("40")).ok());
         EXPECT_TRUE(WriteBytes(c.path, CharacterFileBytes(changed)));
         EXPECT_TRUE(c.document.Reload());
     },
     "Reload"},
    {"RestoreBackup", [](Character &c) { EXPECT_TRUE(c.document.ReadInstead(c.backup)); },
     "Restore Backup"},
};

class StepName : public testing::TestWithParam<StepCase> {};

TEST_P(StepName, UndoAndRedoSayWhatTheStepChanged)
{
    Character c;
    // Reading the file in the constructor leaves no step to undo.
    EXPECT_EQ(c.document.UndoName(), QString());
    GetParam().step(c);
    const QString name = QString::fromUtf8(GetParam().stepName);
    EXPECT_EQ(c.document.UndoName(), name);
    EXPECT_EQ(c.document.RedoName(), QString());
    ASSERT_TRUE(c.document.Undo());
    EXPECT_EQ(c.document.RedoName(), name);
    // An empty name here shows that the case made exactly one step.
    EXPECT_EQ(c.document.UndoName(), QString());
}

INSTANTIATE_TEST_SUITE_P(Steps, StepName, testing::ValuesIn(Steps),
                         [](const testing::TestParamInfo<StepCase> &param) {
                             // The name becomes part of the test's name, so GoogleTest wants it
                             // unique and made of letters, digits and underscores only.
                             return std::string(param.param.name);
                         });

} // namespace
