#pragma once

#include "diabloitem.h"
#include "largememory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

// The items of one character, in file order, owned by the list. An item keeps its address
// from the moment it enters the list until it leaves it, since the item editor's tables point
// at items. The items are made in blocks, not with an allocation each: a character may hold
// a million records, and the records of a file that is read lie side by side in a block
// exactly as they lie in the file. The blocks that a large reservation makes lie side by side
// too, in one region of memory.
class ItemList {
public:
    // Goes over the items in list order; each step gives the item's address.
    class const_iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = DiabloItem *;
        using difference_type = std::ptrdiff_t;
        using reference = DiabloItem *;

        const_iterator() = default;
        DiabloItem *operator*() const { return (*mList)[mIndex]; }
        DiabloItem *operator[](difference_type n) const { return (*mList)[mIndex + n]; }
        const_iterator &operator++() { return *this += 1; }
        const_iterator operator++(int) { return std::exchange(*this, *this + 1); }
        const_iterator &operator--() { return *this -= 1; }
        const_iterator operator--(int) { return std::exchange(*this, *this - 1); }
        const_iterator &operator+=(difference_type n)
        {
            mIndex += n;
            return *this;
        }
        const_iterator &operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator i, difference_type n) { return i += n; }
        friend const_iterator operator+(difference_type n, const_iterator i) { return i += n; }
        friend const_iterator operator-(const_iterator i, difference_type n) { return i -= n; }
        friend difference_type operator-(const const_iterator &a, const const_iterator &b)
        {
            return a.mIndex - b.mIndex;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.mIndex == b.mIndex;
        }
        friend auto operator<=>(const const_iterator &a, const const_iterator &b)
        {
            return a.mIndex <=> b.mIndex;
        }

    private:
        friend class ItemList;
        const_iterator(const ItemList *list, difference_type index) : mList(list), mIndex(index) {}
        const ItemList *mList = nullptr;
        difference_type mIndex = 0;
    };
    using iterator = const_iterator;
    using size_type = std::size_t;

    // A reservation whose new blocks take at least this many bytes makes them at once.
    static constexpr std::size_t ReservedAtOnce = std::size_t(2) * 1024 * 1024;

    ItemList() = default;
    ItemList(ItemList &&other) noexcept;
    ItemList &operator=(ItemList &&other) noexcept;
    ItemList(const ItemList &) = delete;
    ItemList &operator=(const ItemList &) = delete;
    ~ItemList();

    [[nodiscard]] std::size_t size() const { return mSize; }
    [[nodiscard]] bool empty() const { return mSize == 0; }
    [[nodiscard]] DiabloItem *operator[](std::size_t index) const { return at(SlotOf(index)); }
    [[nodiscard]] DiabloItem *front() const { return (*this)[0]; }
    [[nodiscard]] DiabloItem *back() const { return (*this)[size() - 1]; }
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, std::ptrdiff_t(size())}; }

    // Adding returns the new item's address, which it keeps while it is in the list.
    DiabloItem *push_back(DiabloItem item) { return insert(size(), std::move(item)); }
    template <typename... Args> DiabloItem *emplace_back(Args &&...args)
    {
        return insert(size(), DiabloItem(std::forward<Args>(args)...));
    }
    // Puts the item before the one at `index` (at the end for size()).
    DiabloItem *insert(std::size_t index, DiabloItem item);
    DiabloItem *insert(const_iterator position, DiabloItem item)
    {
        return insert(std::size_t(position.mIndex), std::move(item));
    }
    // Removing destroys the item; `take` hands it back instead, as a new object.
    void erase(std::size_t index);
    const_iterator erase(const_iterator position);
    [[nodiscard]] DiabloItem take(std::size_t index);
    // The item's place in the list, or -1 when it is none of the list's items.
    [[nodiscard]] std::ptrdiff_t indexOf(const DiabloItem *item) const;
    // Destroys every item and gives all the list's memory back.
    void clear();
    // Room for `count` items in all. When the items still to come fill blocks of at least
    // ReservedAtOnce bytes together, those blocks are made at once, side by side; what
    // of them is never used costs address space only. Once items have been put in or taken
    // out other than at the end, adding the items allocates nothing more for their order
    // either.
    void reserve(std::size_t count);

    // For readers that put records straight into place: makes up to `count` (at least one)
    // new items at the end, side by side in memory, and returns the bytes of their records,
    // 27 to an item, for the caller to write; `KeepRecords` then keeps the first `kept` of them
    // with the bytes written there and drops the rest. Nothing else may touch the list between
    // the two calls.
    [[nodiscard]] std::span<std::uint8_t> appendRecords(std::size_t count);
    void KeepRecords(std::size_t kept);

    // Calls `each(item)` for every item in list order: quicker than indexing for a walk over
    // a million items, since the items of a run lie side by side.
    template <typename Each> void ForEachItem(Each each) const
    {
        ForEachRun([this, &each](std::uint32_t firstSlot, std::size_t count) {
            std::byte *const first = Storage(firstSlot);
            for (std::size_t k = 0; k < count; ++k)
                each(std::launder(reinterpret_cast<DiabloItem *>(first + k * sizeof(DiabloItem))));
        });
    }

    // Calls `run(bytes, count)` for the records of all items in list order, a run of items at
    // a time that lie side by side in memory, so that a writer can take them in large pieces.
    template <typename Run> void ForEachRecordRun(Run run) const
    {
        ForEachRun([this, &run](std::uint32_t firstSlot, std::size_t count) {
            run(at(firstSlot)->RawBytes.data(), count);
        });
    }

private:
    // Calls `run(firstSlot, count)` for each run of items, in list order, that lie side by
    // side in memory.
    template <typename Run> void ForEachRun(Run run) const
    {
        std::size_t i = 0;
        while (i < mSize) {
            std::size_t n = 1;
            if (mOrder.empty()) {
                // Slot i onwards: to the end of its block, and on through the blocks that
                // follow it in memory.
                n = std::min<std::size_t>(BlockItems - (i & SlotMask), mSize - i);
                while (i + n < mSize && BlockFollows((i + n) >> BlockShift))
                    n += std::min<std::size_t>(BlockItems, mSize - i - n);
            } else {
                while (i + n < mSize && mOrder[i + n] == mOrder[i] + n &&
                       SlotFollows(mOrder[i + n]))
                    ++n;
            }
            run(SlotOf(i), n);
            i += n;
        }
    }

    static constexpr int BlockShift = 12;
    static constexpr std::uint32_t BlockItems = 1u << BlockShift;
    static constexpr std::uint32_t SlotMask = BlockItems - 1;
    static constexpr std::size_t BlockBytes = std::size_t(BlockItems) * sizeof(DiabloItem);
    // A block made on its own.
    struct Block {
        alignas(DiabloItem) std::byte bytes[BlockBytes];
    };

    // The slot of the item at `index`.
    [[nodiscard]] std::uint32_t SlotOf(std::size_t index) const
    {
        return mOrder.empty() ? std::uint32_t(index) : mOrder[index];
    }
    [[nodiscard]] std::byte *Storage(std::uint32_t slot) const
    {
        return mBlocks[slot >> BlockShift] + (slot & SlotMask) * sizeof(DiabloItem);
    }
    // The item that lives in the slot.
    [[nodiscard]] DiabloItem *at(std::uint32_t slot) const
    {
        return std::launder(reinterpret_cast<DiabloItem *>(Storage(slot)));
    }
    // Whether block `block` (not the first) starts where the one before it ends.
    [[nodiscard]] bool BlockFollows(std::size_t block) const
    {
        return mBlocks[block] == mBlocks[block - 1] + BlockBytes;
    }
    // Whether the slot (not the first) lies right behind the slot before it.
    [[nodiscard]] bool SlotFollows(std::uint32_t slot) const
    {
        return (slot & SlotMask) != 0 || BlockFollows(slot >> BlockShift);
    }
    // The slot that newSlot will hand out.
    [[nodiscard]] std::uint32_t nextSlot() const { return mFree.empty() ? mUsed : mFree.back(); }
    // A slot for a new item: one an item left, or the next that was never used.
    [[nodiscard]] std::uint32_t newSlot();
    // Adds a block when every slot of the last one has been used.
    void GrowFresh();
    // Writes out the order of a list whose item i lives in slot i, with room for `extra` more.
    void MakeOrder(std::size_t extra);

    // The storage of every block, in slot order.
    std::vector<std::byte *> mBlocks;
    // The blocks made one at a time, and the regions of blocks that reserve made at once.
    std::vector<std::unique_ptr<Block>> mOwnBlocks;
    std::vector<LargeMemory> mRegions;
    std::size_t mSize = 0;
    // The slot of each item in list order; a slot names block (high bits) and place in it.
    // While the list is as it was read, or only added to at the end, item i lives in slot i
    // and this is empty: it is written out only when a change breaks that.
    std::vector<std::uint32_t> mOrder;
    // Slots whose items were removed, for reuse.
    std::vector<std::uint32_t> mFree;
    // Slots from 0 to mUsed have been handed out at some time; the rest were never used.
    std::uint32_t mUsed = 0;
    // Items made by appendRecords and not yet kept or dropped.
    std::uint32_t mPending = 0;
};

// A change made to a character's item list, told to whoever keeps its history: an item
// about to change in place (its record is still as before) or about to be taken out of the list
// at index, or one just added to the list at index.
struct ItemListEvent {
    enum class Kind { Changing, Removing, Added };
    Kind kind;
    std::size_t index; // Removing and Added only
    const DiabloItem &item;
};
