#include "largememory.h"

#include <cstdint>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
std::size_t roundUp(std::size_t n, std::size_t unit)
{
    return (n + unit - 1) / unit * unit;
}

std::size_t pageSize()
{
    static const auto size = std::size_t(sysconf(_SC_PAGESIZE));
    return size;
}

// The mapping's length for a region of `bytes`: whole small pages.
std::size_t mappedLength(std::size_t bytes)
{
    return roundUp(bytes, pageSize());
}

void unmap(std::byte *data, std::size_t bytes)
{
    munmap(data, mappedLength(bytes));
}
#else
// Nothing is mapped here.
void unmap(std::byte *, std::size_t) {}
#endif

} // namespace

LargeMemory::LargeMemory(LargeMemory &&other) noexcept
    : mData(std::exchange(other.mData, nullptr)), mSize(std::exchange(other.mSize, 0)),
      mMapped(std::exchange(other.mMapped, false))
{
}

LargeMemory &LargeMemory::operator=(LargeMemory &&other) noexcept
{
    if (this != &other) {
        release();
        mData = std::exchange(other.mData, nullptr);
        mSize = std::exchange(other.mSize, 0);
        mMapped = std::exchange(other.mMapped, false);
    }
    return *this;
}

LargeMemory::~LargeMemory()
{
    release();
}

LargeMemory LargeMemory::Allocate(std::size_t bytes)
{
    if (bytes == 0)
        return {};
#ifdef __linux__
    if (bytes >= HugePageSize) {
        // The system hands out mappings on small-page boundaries: map all but a small page of
        // a huge page more than needed, and give back what lies before the first huge-page
        // boundary and after the region.
        if (bytes > ~std::size_t(0) - 2 * HugePageSize)
            throw std::bad_alloc();
        const std::size_t length = mappedLength(bytes);
        const std::size_t slack = HugePageSize - pageSize();
        void *mapped = mmap(nullptr, length + slack, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        auto *const start = static_cast<std::byte *>(mapped);
        auto *const data = start + (roundUp(reinterpret_cast<std::uintptr_t>(start), HugePageSize) -
                                    reinterpret_cast<std::uintptr_t>(start));
        if (data != start)
            munmap(start, std::size_t(data - start));
        auto *const end = start + length + slack;
        if (data + length != end)
            munmap(data + length, std::size_t(end - (data + length)));
        // A kernel without huge pages refuses the advice; the region works as well without.
        madvise(data, bytes / HugePageSize * HugePageSize, MADV_HUGEPAGE);
        return {data, bytes, true};
    }
#endif
    return {static_cast<std::byte *>(::operator new(bytes)), bytes, false};
}

void LargeMemory::release() noexcept
{
    if (mData == nullptr)
        return;
    if (mMapped)
        unmap(mData, mSize);
    else
        ::operator delete(mData);
    mData = nullptr;
    mSize = 0;
    mMapped = false;
}
