#include "largememory.h"

#include <new>
#include <utility>

// Huge pages were tried for large regions: on machines that hand free memory back to their
// host (virtual machines with free page reporting) a fresh huge page costs the host's faults,
// and a file opened a few seconds after the last one read five times slower than with small
// pages. Regions therefore come from operator new, which maps large ones from the system.

LargeMemory::LargeMemory(LargeMemory &&other) noexcept
    : mData(std::exchange(other.mData, nullptr)), mSize(std::exchange(other.mSize, 0))
{
}

LargeMemory &LargeMemory::operator=(LargeMemory &&other) noexcept
{
    if (this != &other) {
        release();
        mData = std::exchange(other.mData, nullptr);
        mSize = std::exchange(other.mSize, 0);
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
    return {static_cast<std::byte *>(::operator new(bytes)), bytes};
}

void LargeMemory::release() noexcept
{
    ::operator delete(mData);
    mData = nullptr;
    mSize = 0;
}
