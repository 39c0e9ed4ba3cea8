#include "itemlist.h"

#include <gtest/gtest.h>

#include <cstring>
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
    items.forEachRecordRun([&all](const std::uint8_t *records, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            std::uint32_t number = 0;
            std::memcpy(&number, records + i * ItemRecordSize, sizeof number);
            all.push_back(number);
        }
    });
    return all;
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
        items.keepRecords(records - 1);
    }
    EXPECT_EQ(numbers(items), expected);
    EXPECT_EQ(writtenNumbers(items), expected);
    items.clear();
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(items.begin(), items.end());
}
