#include "itemlist.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// An item whose first four bytes hold its number, so that the order can be checked.
DiabloItem numbered(std::uint32_t n)
{
    DiabloItem item;
    std::memcpy(item.RawBytes.data(), &n, sizeof n);
    return item;
}

std::uint32_t numberOf(const DiabloItem *item)
{
    std::uint32_t n = 0;
    std::memcpy(&n, item->RawBytes.data(), sizeof n);
    return n;
}

std::vector<std::uint32_t> numbers(const ItemList &items)
{
    std::vector<std::uint32_t> all;
    for (const DiabloItem *item : items)
        all.push_back(numberOf(item));
    return all;
}

// The numbers in list order as the records a writer gets them, run by run.
std::vector<std::uint32_t> writtenNumbers(const ItemList &items)
{
    std::vector<std::uint32_t> all;
    items.ForEachRecordRun([&all](const std::uint8_t *records, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t number = 0;
            std::memcpy(&number, records + i * ItemRecordSize, sizeof number);
            all.push_back(number);
        }
    });
    return all;
}

// Reads `count` records numbered from `first` into the end of the list as a reader does, as
// many at a time as it is given room for.
void readRecords(ItemList &items, std::uint32_t first, std::uint32_t count)
{
    for (std::uint32_t done = 0; done < count;) {
        const std::span<std::uint8_t> room = items.appendRecords(count - done);
        const std::size_t n = room.size() / ItemRecordSize;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t number = first + done + std::uint32_t(i);
            std::memcpy(room.data() + i * ItemRecordSize, &number, sizeof number);
        }
        items.KeepRecords(n);
        done += std::uint32_t(n);
    }
}

// What a list should hold: each item's number and address, in list order.
struct Model {
    std::vector<std::uint32_t> numbers;
    std::vector<const DiabloItem *> addresses;

    void insert(std::size_t index, std::uint32_t number, const DiabloItem *address)
    {
        numbers.insert(numbers.begin() + std::ptrdiff_t(index), number);
        addresses.insert(addresses.begin() + std::ptrdiff_t(index), address);
    }
    void erase(std::size_t index)
    {
        numbers.erase(numbers.begin() + std::ptrdiff_t(index));
        addresses.erase(addresses.begin() + std::ptrdiff_t(index));
    }
    // Takes the records that readRecords wrote, from the list's end.
    void read(const ItemList &items, std::uint32_t first, std::uint32_t count)
    {
        for (std::uint32_t i = 0; i < count; ++i)
            insert(numbers.size(), first + i, items[numbers.size()]);
    }
};

// The list holds what the model says, its items lie where they were put, and the writer's runs
// give its records in order, each run as long as the items lie side by side in memory.
void expectAsModelled(const ItemList &items, const Model &model)
{
    ASSERT_EQ(items.size(), model.numbers.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(items[i], model.addresses[i]) << i;
    EXPECT_EQ(numbers(items), model.numbers);
    EXPECT_EQ(writtenNumbers(items), model.numbers);
    std::size_t next = 0;
    items.ForEachRecordRun([&](const std::uint8_t *records, std::size_t n) {
        ASSERT_GE(n, 1u);
        ASSERT_EQ(records, items[next]->RawBytes.data()) << next;
        if (next != 0) {
            EXPECT_NE(records, items[next - 1]->RawBytes.data() + ItemRecordSize) << next;
        }
        for (std::size_t i = 1; i < n; ++i)
            ASSERT_EQ(items[next + i]->RawBytes.data(), records + i * ItemRecordSize) << next + i;
        next += n;
    });
    EXPECT_EQ(next, items.size());
    std::vector<const DiabloItem *> walked;
    items.ForEachItem([&walked](const DiabloItem *item) { walked.push_back(item); });
    EXPECT_EQ(walked, model.addresses);
    if (!items.empty()) {
        for (const std::size_t i : {std::size_t(0), items.size() / 2, items.size() - 1})
            EXPECT_EQ(items.indexOf(items[i]), std::ptrdiff_t(i));
    }
    EXPECT_EQ(items.indexOf(nullptr), -1);
}

} // namespace

// Enough items for several blocks, then removals and insertions in the middle: no item that
// stays in the list moves, and the list keeps its order.
TEST(ItemList, ItemsKeepTheirAddressesWhileOthersComeAndGo)
{
    constexpr std::uint32_t Count = 40'000;
    ItemList items;
    std::vector<const DiabloItem *> addresses;
    std::vector<std::uint32_t> expected;
    for (std::uint32_t n = 0; n < Count; ++n) {
        addresses.push_back(items.push_back(numbered(n)));
        expected.push_back(n);
    }
    for (std::uint32_t n : {39'999u, 20'000u, 16'384u, 16'383u, 5u, 0u}) {
        items.erase(n);
        addresses.erase(addresses.begin() + n);
        expected.erase(expected.begin() + n);
    }
    for (std::uint32_t n : {0u, 7u, 30'000u}) {
        addresses.insert(addresses.begin() + n, items.insert(n, numbered(Count + n)));
        expected.insert(expected.begin() + n, Count + n);
    }
    addresses.insert(addresses.begin() + 3, items.insert(items.begin() + 3, numbered(Count + 3)));
    expected.insert(expected.begin() + 3, Count + 3);
    items.erase(items.begin() + 4);
    addresses.erase(addresses.begin() + 4);
    expected.erase(expected.begin() + 4);
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(items[i], addresses[i]) << i;
    EXPECT_EQ(numbers(items), expected);
    EXPECT_EQ(writtenNumbers(items), expected);
    EXPECT_EQ(items.indexOf(addresses[30'000]), 30'000);
    EXPECT_EQ(items.indexOf(nullptr), -1);
    EXPECT_EQ(numberOf(items.front()), Count);
    EXPECT_EQ(numberOf(items.back()), 39'998u);

    // A moved list keeps its items where they are.
    const ItemList moved = std::move(items);
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(moved[7], addresses[7]);
    EXPECT_EQ(numbers(moved), expected);
}

// Rows, columns and the description are kept apart from the record; they travel with an item
// into and out of the list, and a new item in the place of a removed one has none of them.
TEST(ItemList, FieldsBesideTheRecordFollowTheirItem)
{
    ItemList items;
    items.push_back(numbered(1));
    DiabloItem described = numbered(2);
    described.SetRows(3);
    described.SetColumns(-4);
    described.SetDescription("a ring");
    DiabloItem *inList = items.push_back(described);
    EXPECT_EQ(described.Rows(), 3); // the original keeps its own
    EXPECT_EQ(inList->Rows(), 3);
    EXPECT_EQ(inList->Columns(), -4);
    EXPECT_EQ(inList->Description(), "a ring");

    const DiabloItem taken = items.take(1);
    EXPECT_EQ(taken.Description(), "a ring");
    EXPECT_EQ(numberOf(&taken), 2u);
    ASSERT_EQ(items.size(), 1u);
    DiabloItem *again = items.push_back(numbered(5));
    EXPECT_EQ(again, inList);    // the removed item's place is used again ...
    EXPECT_EQ(again->Rows(), 0); // ... without its fields
    EXPECT_EQ(again->Columns(), 0);
    EXPECT_EQ(again->Description(), "");

    DiabloItem copy = taken;
    copy.SetDescription({});
    EXPECT_EQ(copy.Rows(), 3);
    EXPECT_EQ(copy.Description(), "");
    EXPECT_EQ(taken.Description(), "a ring");
}

// A reader asks for room, writes the records and keeps as many as it got whole.
TEST(ItemList, RecordsWrittenIntoPlaceBecomeItems)
{
    ItemList items;
    items.push_back(numbered(100));
    std::vector<std::uint32_t> expected{100};
    std::uint32_t next = 0;
    for (const std::size_t asked : {std::size_t(3), std::size_t(20'000), std::size_t(1)}) {
        const std::span<std::uint8_t> room = items.appendRecords(asked);
        ASSERT_GE(room.size(), ItemRecordSize);
        ASSERT_LE(room.size(), asked * ItemRecordSize);
        ASSERT_EQ(room.size() % ItemRecordSize, 0u);
        const std::size_t records = room.size() / ItemRecordSize;
        // Keep all but the last record, as a short read would.
        for (std::size_t i = 0; i + 1 < records; ++i) {
            std::memcpy(room.data() + i * ItemRecordSize, &next, sizeof next);
            expected.push_back(next++);
        }
        items.KeepRecords(records - 1);
    }
    EXPECT_EQ(numbers(items), expected);
    EXPECT_EQ(writtenNumbers(items), expected);
    items.clear();
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(items.begin(), items.end());
}

namespace {

struct ChangeCase {
    const char *name;
    std::function<void(ItemList &, Model &)> change;
};

void PrintTo(const ChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

void insertAt(ItemList &items, Model &model, std::size_t index, std::uint32_t number)
{
    model.insert(index, number, items.insert(index, numbered(number)));
}

void eraseAt(ItemList &items, Model &model, std::size_t index)
{
    items.erase(index);
    model.erase(index);
}

} // namespace

// A read list keeps item i in slot i until a change moves items about. Each change, and
// records read and items added after it, leave the list as a plain vector says.
class ItemListChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ItemListChange, KeepsOrderAddressesAndRuns)
{
    // More than a huge page's worth, reserved: the blocks lie side by side.
    constexpr std::uint32_t Read = 20 * 4096 + 7;
    ItemList items;
    Model model;
    items.reserve(Read);
    readRecords(items, 0, Read);
    model.read(items, 0, Read);
    expectAsModelled(items, model);

    GetParam().change(items, model);
    expectAsModelled(items, model);

    readRecords(items, 1'000'000, 5000);
    model.read(items, 1'000'000, 5000);
    for (std::uint32_t n = 2'000'000; n < 2'000'003; ++n)
        model.insert(model.numbers.size(), n, items.push_back(numbered(n)));
    expectAsModelled(items, model);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ItemListChange,
    ::testing::Values(
        ChangeCase{"InsertInTheMiddle",
                   [](ItemList &items, Model &model) { insertAt(items, model, 4096, 900'000); }},
        ChangeCase{"InsertFirst",
                   [](ItemList &items, Model &model) { insertAt(items, model, 0, 900'000); }},
        ChangeCase{"EraseInTheMiddle",
                   [](ItemList &items, Model &model) { eraseAt(items, model, 4095); }},
        ChangeCase{"TakeFirst",
                   [](ItemList &items, Model &model) {
                       const DiabloItem taken = items.take(0);
                       EXPECT_EQ(numberOf(&taken), 0u);
                       model.erase(0);
                   }},
        ChangeCase{"PushBackIntoAnErasedItemsPlace",
                   [](ItemList &items, Model &model) {
                       const DiabloItem *erased = items[10];
                       eraseAt(items, model, 10);
                       insertAt(items, model, items.size(), 900'000);
                       EXPECT_EQ(model.addresses.back(), erased);
                   }},
        ChangeCase{"PushBackIntoTheLastItemsPlace",
                   [](ItemList &items, Model &model) {
                       const DiabloItem *erased = items.back();
                       eraseAt(items, model, items.size() - 1);
                       insertAt(items, model, items.size(), 900'000);
                       EXPECT_EQ(model.addresses.back(), erased);
                   }},
        ChangeCase{"EraseEverythingFromTheEnd",
                   [](ItemList &items, Model &model) {
                       while (!items.empty())
                           eraseAt(items, model, items.size() - 1);
                   }},
        ChangeCase{"PushBackOntoAListEmptiedFromTheFront",
                   [](ItemList &items, Model &model) {
                       const DiabloItem *second = items[1];
                       eraseAt(items, model, 0);
                       while (!items.empty())
                           eraseAt(items, model, items.size() - 1);
                       insertAt(items, model, 0, 900'000);
                       EXPECT_EQ(model.addresses.front(), second);
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase> &row) { return std::string(row.param.name); });

// A reservation of more than a huge page's worth: the records of a file that ends early fill
// part of it, in one piece, and items added past the reservation leave those where they are.
TEST(ItemList, ALargeReservationIsFilledInPlaceAndGrownPast)
{
    constexpr std::uint32_t Reserved = 100'000;
    constexpr std::uint32_t Read = 60'000;
    ItemList items;
    items.reserve(Reserved);
    const std::span<std::uint8_t> room = items.appendRecords(Reserved);
    ASSERT_EQ(room.size(), std::size_t(Reserved) * ItemRecordSize);
    for (std::uint32_t n = 0; n < Read; ++n)
        std::memcpy(room.data() + std::size_t(n) * ItemRecordSize, &n, sizeof n);
    items.KeepRecords(Read);
    Model model;
    model.read(items, 0, Read);
    expectAsModelled(items, model);

    for (std::uint32_t n = Read; n < Reserved + 10'000; ++n)
        model.insert(model.numbers.size(), n, items.push_back(numbered(n)));
    readRecords(items, Reserved + 10'000, 5000);
    model.read(items, Reserved + 10'000, 5000);
    expectAsModelled(items, model);
    // The reserved items lie side by side.
    std::size_t firstRun = 0;
    items.ForEachRecordRun([&firstRun](const std::uint8_t *, std::size_t n) {
        if (firstRun == 0)
            firstRun = n;
    });
    EXPECT_GE(firstRun, Reserved);

    items.clear();
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(items.begin(), items.end());
    items.push_back(numbered(7));
    EXPECT_EQ(numbers(items), std::vector<std::uint32_t>{7});
}
