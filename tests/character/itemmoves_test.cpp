/*
 * Checks moves, copies, cuts and removals of items through ItemEditorModel, and what they leave in
 * the character's bytes. A Character writes a file of six items, reads it into a CharacterDocument
 * and puts a model on that document's item list and count. The model edits the list directly and
 * tells the document through an observer; RecordStep then makes the edits one undo step. Comparing
 * the bytes with the original therefore shows that an edit was undone, or refused without a trace.
 * The last tests need no file and check the text that ItemSummary builds.
 */
#include "support/characterfixture.h"
#include "support/itemrecords.h"

#include "characterdocument.h"
#include "itemeditormodel.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr auto cell = CellSelection;
constexpr auto slot = SlotSelection;
constexpr auto withoutLocation = WithoutLocation;

DiabloItem itemAt(const ItemSelection &place, std::uint8_t tag)
{
    return PlacedItem(place, tag, 0x11);
}

// One place of each kind is taken by an item of its own; the gemmed item in the middle of
// the list is the one that moves or is copied.
const ItemSelection Taken[] = {cell(ItemLocation::Stash, 5, 3), cell(ItemLocation::Inventory, 9, 0),
                               cell(ItemLocation::Belt, 3, 3), cell(ItemLocation::Cube, 2, 3),
                               slot(1)};
const ItemSelection GemmedHome = cell(ItemLocation::Inventory, 0, 0);
// Two items stand before the gemmed one and three after it, so an edit that reordered the list
// would show in the records around it.
constexpr std::size_t GemmedIndex = 2;

// A character file with those items, read by a document, and the item editor's model on it
// as the item editor builds it.
struct Character {
    // Members are destroyed from the last to the first: the model goes before the document whose
    // list it works on, and the folder goes after both.
    QTemporaryDir folder;
    CharacterDocument document;
    std::unique_ptr<ItemEditorModel> model;
    QByteArray original;

    Character()
    {
        CharacterData data = SampleCharacter(0, 0);
        std::uint8_t tag = 1;
        for (const ItemSelection &place : Taken) {
            // With two items in the list, the gemmed one goes in before the third, so the tags run
            // 1, 2, 0x40, 3, 4, 5.
            if (data.Items.size() == GemmedIndex) {
                DiabloItem *gemmed = data.Items.push_back(itemAt(GemmedHome, 0x40));
                gemmed->SetGemBits(3);
            }
            data.Items.push_back(itemAt(place, tag++));
        }
        data.ItemCount = static_cast<std::uint16_t>(data.Items.size());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("hero.d2s"));
        original = CharacterFileBytes(data);
        // A constructor cannot use ASSERT_TRUE, which returns from the function it stands in, so a
        // failed write or read is reported and the test runs on.
        EXPECT_TRUE(WriteBytes(path, original));
        EXPECT_TRUE(document.Read(path));
        build();
    }

    // After an undo the editor builds its tables again, as here.
    void build()
    {
        CharacterData &data = document.Data();
        // The model gets the document's own list and count, so an edit shows in document.Data() at
        // once and the tests read their results there.
        model = std::make_unique<ItemEditorModel>(data.Items, data.ItemCount);
        // The observer keeps this, so a Character has to stay at the address where it was built.
        model->SetObserver([this](const ItemListEvent &e) { document.NoteItemChange(e); });
    }

    // Copies the raw bytes, so a list taken before an edit still holds the old state afterwards.
    [[nodiscard]] std::vector<ItemRecord> records() const
    {
        std::vector<ItemRecord> all;
        for (const DiabloItem *item : document.Data().Items)
            all.push_back(item->RawBytes);
        return all;
    }
    [[nodiscard]] QByteArray bytes() const { return CharacterFileBytes(document.Data()); }
};

struct PlaceCase {
    const char *name;
    ItemSelection free;  // an empty place of this kind
    ItemSelection taken; // one that an item holds
    ItemSelection none;  // a place of this kind the editor has no entry for
};

class ItemsByHand : public testing::TestWithParam<PlaceCase> {};

// In the grids, the place without an entry lies just beyond a column or row that exists: stash
// column 5 is taken and 6 has no entry, inventory 9 and 10, cube 2 and 3, and belt row 3 and 4.
const PlaceCase PlaceCases[] = {
    {"Stash", cell(ItemLocation::Stash, 4, 2), Taken[0], cell(ItemLocation::Stash, 6, 0)},
    {"Inventory", cell(ItemLocation::Inventory, 7, 3), Taken[1],
     cell(ItemLocation::Inventory, 10, 0)},
    {"Belt", cell(ItemLocation::Belt, 2, 1), Taken[2], cell(ItemLocation::Belt, 0, 4)},
    {"Cube", cell(ItemLocation::Cube, 1, 2), Taken[3], cell(ItemLocation::Cube, 3, 1)},
    {"EquipmentSlot", slot(4), Taken[4], slot(11)},
};

} // namespace

TEST_P(ItemsByHand, AMoveChangesOnlyTheLocationBitsAndIsOneStep)
{
    const PlaceCase &place = GetParam();
    Character c;
    const std::vector<ItemRecord> before = c.records();

    ASSERT_TRUE(c.model->MoveItem(GemmedHome, place.free));
    const std::vector<ItemRecord> after = c.records();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i != GemmedIndex) {
            EXPECT_EQ(after[i], before[i]) << "item " << i;
        }
    }
    // Found by its index, because a move has to keep the item's position in the list. The
    // reference is used only before the undo, after which the model's tables would have to be
    // built again.
    const DiabloItem &moved = *c.document.Data().Items[GemmedIndex];
    EXPECT_EQ(withoutLocation(moved.RawBytes), withoutLocation(before[GemmedIndex]));
    EXPECT_EQ(moved.DecodeLocation(), PositionOf(place.free));
    EXPECT_EQ(moved.GemBits(), 3u);
    EXPECT_EQ(c.document.Data().ItemCount, before.size());
    EXPECT_EQ(c.model->ItemAt(place.free), &moved);
    EXPECT_EQ(c.model->ItemAt(GemmedHome), nullptr);
    EXPECT_EQ(c.model->SelectedItem(), &moved);

    ASSERT_TRUE(c.document.RecordStep());
    ASSERT_TRUE(c.document.Undo());
    // A single Undo leaves nothing more to undo, so the move and its notices made exactly one
    // step.
    EXPECT_FALSE(c.document.CanUndo());
    EXPECT_EQ(c.bytes(), c.original);
}

TEST_P(ItemsByHand, ACopyGoesToTheEndOfTheOtherCharacterAndIsOneStep)
{
    const PlaceCase &place = GetParam();
    Character from;
    Character to;
    // The description is held beside the record, not in the file: the source's bytes still equal
    // the original at the end, though it is set here.
    from.document.Data().Items[GemmedIndex]->SetDescription("kept");
    const DiabloItem &source = *from.document.Data().Items[GemmedIndex];
    const std::vector<ItemRecord> before = to.records();

    // The other character has a gemmed item of its own at the same home, so the copy is told apart
    // by its new place and by standing last in the list.
    const DiabloItem *copy = to.model->AddCopy(source, place.free);
    ASSERT_TRUE(copy);
    const std::vector<ItemRecord> after = to.records();
    ASSERT_EQ(after.size(), before.size() + 1);
    // Reads as many elements of the second list as the first one has, which the size check above
    // makes certain.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));
    EXPECT_EQ(to.document.Data().Items.back(), copy);
    EXPECT_EQ(withoutLocation(copy->RawBytes), withoutLocation(source.RawBytes));
    EXPECT_EQ(copy->DecodeLocation(), PositionOf(place.free));
    EXPECT_EQ(copy->GemBits(), 3u);
    EXPECT_EQ(copy->Description(), QByteArray("kept"));
    EXPECT_EQ(to.document.Data().ItemCount, before.size() + 1);
    EXPECT_EQ(to.model->SelectedItem(), copy);
    EXPECT_EQ(from.bytes(), from.original);

    ASSERT_TRUE(to.document.RecordStep());
    ASSERT_TRUE(to.document.Undo());
    EXPECT_FALSE(to.document.CanUndo());
    EXPECT_EQ(to.bytes(), to.original);
}

TEST_P(ItemsByHand, TakenPlacesOwnPlacesAndPlacesWithoutAnEntryAreRefused)
{
    const PlaceCase &place = GetParam();
    Character c;
    const DiabloItem other = itemAt(place.free, 0x70);
    for (const ItemSelection &target : {place.taken, place.none}) {
        // A place without an entry counts as not free, so both kinds of target are refused by the
        // same answer.
        EXPECT_FALSE(c.model->IsFreePlace(target));
        EXPECT_FALSE(c.model->MoveItem(GemmedHome, target));
        EXPECT_EQ(c.model->AddCopy(other, target), nullptr);
    }
    // Nothing moves onto its own place, and an empty place has nothing to move.
    EXPECT_FALSE(c.model->MoveItem(place.taken, place.taken));
    EXPECT_FALSE(c.model->MoveItem(place.free, GemmedHome));
    EXPECT_EQ(c.bytes(), c.original);
    // RecordStep returns false when there is no change to record, so the refused edits leave no
    // undo step either.
    EXPECT_FALSE(c.document.RecordStep());
}

// GoogleTest takes only letters, digits and underscores in these names, so a case name must not
// hold spaces.
INSTANTIATE_TEST_SUITE_P(EveryKindOfPlace, ItemsByHand, testing::ValuesIn(PlaceCases),
                         [](const testing::TestParamInfo<PlaceCase> &row) {
                             return std::string(row.param.name);
                         });

// The plain tests share the fixture's name without a clash, because the parameterised ones run as
// EveryKindOfPlace/ItemsByHand.
TEST(ItemsByHand, ACutItemStaysUntilItIsPastedAndIsForgottenByEscapeOrAnotherCut)
{
    Character c;
    const ItemSelection target = cell(ItemLocation::Stash, 0, 0);
    DiabloItem *gemmed = c.document.Data().Items[GemmedIndex];

    c.model->SelectCell(GemmedHome.kind, GemmedHome.column, GemmedHome.rowOrSlot);
    // Cutting only remembers the item, so the bytes stay as they were until the paste. The paste
    // then moves that same item, and the pointer taken above still names it.
    c.model->CutSelectedItem();
    EXPECT_EQ(c.model->CutItem(), gemmed);
    EXPECT_EQ(c.bytes(), c.original);
    c.model->SelectCell(target.kind, target.column, target.rowOrSlot);
    ASSERT_TRUE(c.model->PasteCut());
    EXPECT_EQ(gemmed->DecodeLocation(), PositionOf(target));
    EXPECT_EQ(c.model->CutItem(), nullptr);
    // Records the paste now, so that the RecordStep after the refused pastes below answers for
    // those alone.
    ASSERT_TRUE(c.document.RecordStep());

    // Forgotten: a paste then does nothing.
    c.model->CutSelectedItem();
    c.model->ForgetCut();
    // Slot 5 is empty, so the paste is refused because nothing is cut and not because the place is
    // taken.
    c.model->SelectSlot(5);
    EXPECT_FALSE(c.model->PasteCut());
    // Another cut replaces the first; an empty selection forgets it.
    c.model->SelectSlot(1);
    c.model->CutSelectedItem();
    c.model->SelectSlot(5);
    c.model->CutSelectedItem();
    EXPECT_EQ(c.model->CutItem(), nullptr);
    EXPECT_FALSE(c.model->PasteCut());
    EXPECT_FALSE(c.document.RecordStep());

    // A removed item is no longer cut.
    c.model->SelectCell(target.kind, target.column, target.rowOrSlot);
    c.model->CutSelectedItem();
    // The gemmed item may not be removed, so the cut passes to the item in slot 1, which may.
    ASSERT_EQ(c.model->RemoveSelectedItem(), ItemEditorModel::Refusal::Gemmed);
    c.model->SelectSlot(1);
    c.model->CutSelectedItem();
    ASSERT_EQ(c.model->RemoveSelectedItem(), ItemEditorModel::Refusal::None);
    // A cut still remembered here would name an item that is no longer in the list.
    EXPECT_EQ(c.model->CutItem(), nullptr);
}

TEST(ItemsByHand, AnItemOfKnownSizeCoversItsCells)
{
    Character c;
    // Three rows and two columns from stash cell (1, 0).
    const ItemSelection home = cell(ItemLocation::Stash, 1, 0);
    DiabloItem *big = c.model->AddCopy(itemAt(home, 0x50), home);
    ASSERT_TRUE(big);
    // The size is set after the item is placed, so the model has to work out the covered cells
    // from the size the item has when it is asked.
    big->SetRows(3);
    big->SetColumns(2);
    for (int row = 0; row < GridRowCount; ++row) {
        for (int column = 0; column < StashColumnCount; ++column) {
            // Two columns from column 1 are 1 and 2; three rows from row 0 are 0, 1 and 2.
            const bool covered = column >= 1 && column <= 2 && row <= 2;
            const ItemSelection place = cell(ItemLocation::Stash, column, row);
            // This cell holds an item of its own, so it is neither covered by the big one nor
            // free.
            if (place == Taken[0])
                continue;
            EXPECT_EQ(c.model->ItemAt(place), covered ? big : nullptr) << column << "," << row;
            EXPECT_EQ(c.model->IsFreePlace(place), !covered) << column << "," << row;
        }
    }
    // Selecting a covered cell selects the item and moves the selection to its home, the top left
    // cell.
    EXPECT_EQ(c.model->SelectCell(ItemLocation::Stash, 2, 2), big);
    EXPECT_EQ(c.model->Selection(), home);
    // Nothing else goes onto it; it may move onto cells it covers itself.
    EXPECT_FALSE(c.model->MoveItem(GemmedHome, cell(ItemLocation::Stash, 2, 1)));
    // The item is named by a covered cell, not by its home. The target lies under the item itself,
    // which must not block its own move; afterwards it covers columns 2 to 3 and rows 1 to 3.
    ASSERT_TRUE(
        c.model->MoveItem(cell(ItemLocation::Stash, 2, 2), cell(ItemLocation::Stash, 2, 1)));
    EXPECT_EQ(big->DecodeLocation(), PositionOf(cell(ItemLocation::Stash, 2, 1)));
    EXPECT_EQ(c.model->ItemAt(cell(ItemLocation::Stash, 1, 0)), nullptr);
    EXPECT_EQ(c.model->ItemAt(cell(ItemLocation::Stash, 3, 3)), big);
}

// The count is 16 bits in the file: a copy that would take it past 65535 (to 0) is refused, as
// a load is, and the character keeps what it had.
TEST(ItemsByHand, ACopyThatWouldWrapTheCountIsRefusedAsALoadIs)
{
    Character c;
    // Only the count is set to its maximum while the list keeps its six records, so the refusal
    // has to come from the count. The cube cell asked for is free and gives no other reason.
    c.document.Data().ItemCount = 0xFFFF;
    const std::size_t records = c.document.Data().Items.size();
    EXPECT_EQ(c.model->AddCopy(itemAt(GemmedHome, 1), cell(ItemLocation::Cube, 0, 0)), nullptr);
    EXPECT_EQ(c.document.Data().ItemCount, 0xFFFF);
    EXPECT_EQ(c.document.Data().Items.size(), records);
}

struct SummaryCase {
    const char *name;
    void (*make)(DiabloItem &);
    const char *summary;
};

class ItemSummaryText : public testing::TestWithParam<SummaryCase> {};

// Durability is shown when the maximum is above 0, even with a current value of 0, and the default
// item shows neither durability nor quantity. The last case fixes the order of the lines.
const SummaryCase SummaryCases[] = {
    {"BaseTypeAlone", [](DiabloItem &) {}, "Hand Axe (0x00)"},
    {"Durability",
     [](DiabloItem &i) {
         i.SetItemType(1);
         i.SetCurrentDurability(25);
         i.SetMaxDurability(30);
     },
     "Axe (0x01)\nDurability 25 / 30"},
    {"BrokenStillHasDurability", [](DiabloItem &i) { i.SetMaxDurability(12); },
     "Hand Axe (0x00)\nDurability 0 / 12"},
    {"Quantity",
     [](DiabloItem &i) {
         i.SetItemType(0x10);
         i.SetQuantity(40);
     },
     "Grand Scepter (0x10)\nQuantity 40"},
    {"Everything",
     [](DiabloItem &i) {
         i.SetCurrentDurability(3);
         i.SetMaxDurability(4);
         i.SetQuantity(255);
         i.SetIdentified(1);
         i.SetSocketed(1);
         i.SetGemBits(1);
     },
     "Hand Axe (0x00)\nDurability 3 / 4\nQuantity 255\nIdentified\nSocketed\nGemmed"},
};

TEST_P(ItemSummaryText, NamesTheItemThenWhatApplies)
{
    DiabloItem item;
    GetParam().make(item);
    EXPECT_EQ(ItemSummary(item), QString::fromLatin1(GetParam().summary));
}

INSTANTIATE_TEST_SUITE_P(Items, ItemSummaryText, testing::ValuesIn(SummaryCases),
                         [](const testing::TestParamInfo<SummaryCase> &row) {
                             return std::string(row.param.name);
                         });
