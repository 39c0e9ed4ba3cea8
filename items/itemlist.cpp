#include "itemlist.h"

#include <algorithm>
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
    : mBlocks(std::move(other.mBlocks)), mOrder(std::move(other.mOrder)),
      mFree(std::move(other.mFree)), mUsed(std::exchange(other.mUsed, 0)),
      mPending(std::exchange(other.mPending, 0))
{
    other.mBlocks.clear();
    other.mOrder.clear();
    other.mFree.clear();
}

ItemList &ItemList::operator=(ItemList &&other) noexcept
{
    if (this != &other) {
        clear();
        std::swap(mBlocks, other.mBlocks);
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

void ItemList::growFresh()
{
    if (mUsed == mBlocks.size() * BlockItems)
        mBlocks.push_back(std::unique_ptr<Block>(new Block));
}

std::uint32_t ItemList::newSlot()
{
    if (!mFree.empty()) {
        const std::uint32_t slot = mFree.back();
        mFree.pop_back();
        return slot;
    }
    growFresh();
    return mUsed++;
}

DiabloItem *ItemList::insert(std::size_t index, DiabloItem item)
{
    roomFor(mOrder, 1);
    const std::uint32_t slot = newSlot();
    // Moving an item only copies bytes and hands on its entry among the extras; nothing in
    // it can fail once the slot and the place in the order are there.
    DiabloItem *made = ::new (storage(slot)) DiabloItem(std::move(item));
    mOrder.insert(mOrder.begin() + std::ptrdiff_t(std::min(index, mOrder.size())), slot);
    return made;
}

void ItemList::erase(std::size_t index)
{
    const std::uint32_t slot = mOrder[index];
    roomFor(mFree, 1);
    mOrder.erase(mOrder.begin() + std::ptrdiff_t(index));
    at(slot)->~DiabloItem();
    mFree.push_back(slot);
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
    for (std::size_t i = 0; i < mOrder.size(); ++i) {
        if (at(mOrder[i]) == item)
            return std::ptrdiff_t(i);
    }
    return -1;
}

void ItemList::clear()
{
    for (const std::uint32_t slot : mOrder)
        at(slot)->~DiabloItem();
    // The vectors are swapped out rather than cleared, so that their memory goes too.
    std::vector<std::uint32_t>().swap(mOrder);
    std::vector<std::uint32_t>().swap(mFree);
    std::vector<std::unique_ptr<Block>>().swap(mBlocks);
    mUsed = 0;
    mPending = 0;
}

void ItemList::reserve(std::size_t count)
{
    mOrder.reserve(count);
}

std::span<std::uint8_t> ItemList::appendRecords(std::size_t count)
{
    growFresh();
    const std::uint32_t room = BlockItems - (mUsed & SlotMask);
    const auto made = std::uint32_t(std::clamp<std::size_t>(count, 1, room));
    for (std::uint32_t i = 0; i < made; ++i)
        ::new (storage(mUsed + i)) DiabloItem(DiabloItem::InPlace{});
    mPending = made;
    return {static_cast<std::uint8_t *>(storage(mUsed)), std::size_t(made) * ItemRecordSize};
}

void ItemList::keepRecords(std::size_t kept)
{
    const auto keep = std::uint32_t(std::min<std::size_t>(kept, mPending));
    // Only what is kept needs room: the reader's last, short piece keeps nothing, and an order
    // reserved for exactly the records of a file is not grown for it.
    roomFor(mOrder, keep);
    for (std::uint32_t i = keep; i < mPending; ++i)
        at(mUsed + i)->~DiabloItem();
    const std::size_t first = mOrder.size();
    mOrder.resize(first + keep);
    std::iota(mOrder.begin() + std::ptrdiff_t(first), mOrder.end(), mUsed);
    mUsed += keep;
    mPending = 0;
}
