#include "itemlist.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace {

// Makes room for `extra` more slots, growing by at least half each time, so that adding items
// one by one costs amortised constant time.
void roomFor(std::vector<std::uint32_t> &list, std::size_t extra)
{
    const std::size_t needed = list.size() + extra;
    if (needed > list.capacity())
        list.reserve(std::max({needed, list.capacity() + list.capacity() / 2, std::size_t(16)}));
}

} // namespace

ItemList::ItemList(ItemList &&other) noexcept
    : mBlocks(std::move(other.mBlocks)), mOwnBlocks(std::move(other.mOwnBlocks)),
      mRegions(std::move(other.mRegions)), mSize(std::exchange(other.mSize, 0)),
      mOrder(std::move(other.mOrder)), mFree(std::move(other.mFree)),
      mUsed(std::exchange(other.mUsed, 0)), mPending(std::exchange(other.mPending, 0))
{
    other.mBlocks.clear();
    other.mOwnBlocks.clear();
    other.mRegions.clear();
    other.mOrder.clear();
    other.mFree.clear();
}

ItemList &ItemList::operator=(ItemList &&other) noexcept
{
    if (this != &other) {
        clear();
        std::swap(mBlocks, other.mBlocks);
        std::swap(mOwnBlocks, other.mOwnBlocks);
        std::swap(mRegions, other.mRegions);
        std::swap(mSize, other.mSize);
        std::swap(mOrder, other.mOrder);
        std::swap(mFree, other.mFree);
        std::swap(mUsed, other.mUsed);
        std::swap(mPending, other.mPending);
    }
    return *this;
}

ItemList::~ItemList()
{
    clear();
}

void ItemList::GrowFresh()
{
    if (mUsed == mBlocks.size() * BlockItems) {
        // Should the second step fail, the new block is only owned, never used.
        mOwnBlocks.push_back(std::unique_ptr<Block>(new Block));
        mBlocks.push_back(mOwnBlocks.back()->bytes);
    }
}

std::uint32_t ItemList::newSlot()
{
    if (!mFree.empty()) {
        const std::uint32_t slot = mFree.back();
        mFree.pop_back();
        return slot;
    }
    GrowFresh();
    return mUsed++;
}

void ItemList::MakeOrder(std::size_t extra)
{
    mOrder.reserve(mSize + extra);
    mOrder.resize(mSize);
    std::iota(mOrder.begin(), mOrder.end(), std::uint32_t(0));
}

DiabloItem *ItemList::insert(std::size_t index, DiabloItem item)
{
    index = std::min(index, mSize);
    // An item added at the end in the slot after the last keeps item i in slot i.
    const bool ordered = !mOrder.empty() || index != mSize || nextSlot() != mSize;
    if (ordered) {
        if (mOrder.empty())
            MakeOrder(1);
        roomFor(mOrder, 1);
    }
    const std::uint32_t slot = newSlot();
    // Moving an item only copies bytes and hands on its entry among the extras; nothing in
    // it can fail once the slot and the place in the order are there.
    DiabloItem *made = ::new (Storage(slot)) DiabloItem(std::move(item));
    if (ordered)
        mOrder.insert(mOrder.begin() + std::ptrdiff_t(index), slot);
    ++mSize;
    return made;
}

void ItemList::erase(std::size_t index)
{
    roomFor(mFree, 1);
    // Taking the last item leaves the others where they were.
    if (mOrder.empty() && index + 1 != mSize)
        MakeOrder(0);
    const std::uint32_t slot = SlotOf(index);
    if (!mOrder.empty())
        mOrder.erase(mOrder.begin() + std::ptrdiff_t(index));
    at(slot)->~DiabloItem();
    mFree.push_back(slot);
    --mSize;
}

ItemList::const_iterator ItemList::erase(const_iterator position)
{
    erase(std::size_t(position.mIndex));
    return position;
}

DiabloItem ItemList::take(std::size_t index)
{
    DiabloItem taken(std::move(*(*this)[index]));
    erase(index);
    return taken;
}

std::ptrdiff_t ItemList::indexOf(const DiabloItem *item) const
{
    if (!mOrder.empty()) {
        for (std::size_t i = 0; i < mSize; ++i) {
            if (at(mOrder[i]) == item)
                return std::ptrdiff_t(i);
        }
        return -1;
    }
    // Item i is in slot i: the item's block and place in it tell its index.
    const auto address = reinterpret_cast<std::uintptr_t>(item);
    for (std::size_t block = 0; block < mBlocks.size(); ++block) {
        const auto start = reinterpret_cast<std::uintptr_t>(mBlocks[block]);
        if (address < start || address - start >= BlockBytes)
            continue;
        const std::uintptr_t offset = address - start;
        const std::size_t slot = block * BlockItems + offset / sizeof(DiabloItem);
        return offset % sizeof(DiabloItem) == 0 && slot < mSize ? std::ptrdiff_t(slot) : -1;
    }
    return -1;
}

void ItemList::clear()
{
    for (std::size_t i = 0; i < mSize; ++i)
        (*this)[i]->~DiabloItem();
    // The vectors are swapped out rather than cleared, so that their memory goes too.
    std::vector<std::uint32_t>().swap(mOrder);
    std::vector<std::uint32_t>().swap(mFree);
    std::vector<std::byte *>().swap(mBlocks);
    std::vector<std::unique_ptr<Block>>().swap(mOwnBlocks);
    std::vector<LargeMemory>().swap(mRegions);
    mSize = 0;
    mUsed = 0;
    mPending = 0;
}

void ItemList::reserve(std::size_t count)
{
    if (!mOrder.empty())
        mOrder.reserve(count);
    // The items to come go into fresh slots: the rest of the last block, then new blocks.
    const std::size_t fresh = mBlocks.size() * BlockItems - mUsed;
    const std::size_t slotsLeft = std::numeric_limits<std::uint32_t>::max() - mUsed;
    const std::size_t coming = std::min(count > mSize ? count - mSize : 0, slotsLeft);
    if (coming <= fresh)
        return;
    const std::size_t blocks = (coming - fresh + BlockItems - 1) / BlockItems;
    if (blocks * BlockBytes < ReservedAtOnce)
        return;
    mBlocks.reserve(mBlocks.size() + blocks);
    mRegions.reserve(mRegions.size() + 1);
    LargeMemory region = LargeMemory::Allocate(blocks * BlockBytes);
    for (std::size_t b = 0; b < blocks; ++b)
        mBlocks.push_back(region.data() + b * BlockBytes);
    mRegions.push_back(std::move(region));
}

std::span<std::uint8_t> ItemList::appendRecords(std::size_t count)
{
    GrowFresh();
    // The rest of the last block in use, and the blocks that follow it in memory.
    std::size_t room = BlockItems - (mUsed & SlotMask);
    for (std::size_t block = (mUsed >> BlockShift) + 1;
         room < count && block < mBlocks.size() && BlockFollows(block); ++block)
        room += BlockItems;
    const auto made = std::uint32_t(std::clamp<std::size_t>(count, 1, room));
    std::byte *const first = Storage(mUsed);
    for (std::uint32_t i = 0; i < made; ++i)
        ::new (first + std::size_t(i) * sizeof(DiabloItem)) DiabloItem(DiabloItem::InPlace{});
    mPending = made;
    return {reinterpret_cast<std::uint8_t *>(first), std::size_t(made) * ItemRecordSize};
}

void ItemList::KeepRecords(std::size_t kept)
{
    const auto keep = std::uint32_t(std::min<std::size_t>(kept, mPending));
    // The new items lie in the slots after the last one handed out: item i stays in slot i
    // unless an item was taken out before.
    const bool ordered = !mOrder.empty() || (keep != 0 && mUsed != mSize);
    if (ordered) {
        // Only what is kept needs room: the reader's last, short piece keeps nothing, and an
        // order reserved for exactly the records of a file is not grown for it.
        if (mOrder.empty())
            MakeOrder(keep);
        roomFor(mOrder, keep);
    }
    for (std::uint32_t i = keep; i < mPending; ++i)
        at(mUsed + i)->~DiabloItem();
    if (ordered) {
        const std::size_t first = mOrder.size();
        mOrder.resize(first + keep);
        std::iota(mOrder.begin() + std::ptrdiff_t(first), mOrder.end(), mUsed);
    }
    mSize += keep;
    mUsed += keep;
    mPending = 0;
}
