#pragma once

#include <cstddef>

// One region of memory, owned and given back in one piece: for many objects made at once, a
// million item records, say, so that they lie side by side and cost one allocation. The
// system gives a large region its pages only where it is first written: a region larger than
// will be used costs address space only.
class LargeMemory {
public:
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
    LargeMemory(std::byte *data, std::size_t size) : mData(data), mSize(size) {}
    void release() noexcept;

    std::byte *mData = nullptr;
    std::size_t mSize = 0;
};
