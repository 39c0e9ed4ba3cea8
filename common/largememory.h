#pragma once

#include <cstddef>

// One region of memory, owned and given back in one piece: for many objects made at once,
// a million item records, say. A region of at least HugePageSize bytes comes straight from the
// system on Linux, starts on a HugePageSize boundary and asks for huge pages over every whole
// HugePageSize of it, so that filling it costs a page fault each 2 MiB instead of each 4 KiB;
// the part past the last whole one keeps small pages, so that the region never holds more
// resident memory than is written. Such memory is only taken from the system where it is first
// written: a region larger than will be used costs address space only. Smaller regions, and
// every region on other systems, come from operator new.
class LargeMemory {
public:
    static constexpr std::size_t HugePageSize = std::size_t(2) * 1024 * 1024;

    LargeMemory() = default;
    LargeMemory(LargeMemory &&other) noexcept;
    LargeMemory &operator=(LargeMemory &&other) noexcept;
    LargeMemory(const LargeMemory &) = delete;
    LargeMemory &operator=(const LargeMemory &) = delete;
    ~LargeMemory();

    // A region of `bytes` bytes whose contents are unspecified; throws std::bad_alloc when
    // there is no such memory. No bytes make an empty region.
    [[nodiscard]] static LargeMemory Allocate(std::size_t bytes);

    [[nodiscard]] std::byte *data() const { return mData; }
    [[nodiscard]] std::size_t size() const { return mSize; }
    [[nodiscard]] bool empty() const { return mSize == 0; }

private:
    LargeMemory(std::byte *data, std::size_t size, bool mapped)
        : mData(data), mSize(size), mMapped(mapped)
    {
    }
    void release() noexcept;

    std::byte *mData = nullptr;
    std::size_t mSize = 0;
    // Mapped from the system rather than taken from operator new.
    bool mMapped = false;
};
