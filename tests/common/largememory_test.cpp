#include "largememory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

// A region is writable from its first byte to its last and has one owner at a time.
TEST(LargeMemory, OwnsOneRegionAtATime)
{
    EXPECT_TRUE(LargeMemory::Allocate(0).empty());
    for (const std::size_t bytes : {std::size_t(1000), 3 * LargeMemory::HugePageSize + 1000}) {
        LargeMemory region = LargeMemory::Allocate(bytes);
        ASSERT_EQ(region.size(), bytes);
        region.data()[0] = std::byte{1};
        region.data()[bytes - 1] = std::byte{2};
        std::byte *const data = region.data();
        LargeMemory moved = std::move(region);
        EXPECT_TRUE(region.empty());
        EXPECT_EQ(region.data(), nullptr);
        EXPECT_EQ(moved.data(), data);
        EXPECT_EQ(moved.data()[bytes - 1], std::byte{2});
        region = LargeMemory::Allocate(bytes);
        moved = std::move(region); // gives the first region back
        EXPECT_TRUE(region.empty());
        EXPECT_EQ(moved.size(), bytes);
    }
}

#ifdef __linux__
namespace {

// The system's mapping that holds `address`: its start and end, and whether it asks for huge
// pages. A start of 0 when none does.
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    bool hugePages = false;
};

Mapping mappingAt(const void *address)
{
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    Mapping found;
    bool inside = false;
    while (std::getline(maps, line)) {
        unsigned long long start = 0;
        unsigned long long end = 0;
        if (std::sscanf(line.c_str(), "%llx-%llx ", &start, &end) == 2 &&
            line.find(':') > line.find(' ')) {
            inside = start <= at && at < end;
            if (inside)
                found = {std::uintptr_t(start), std::uintptr_t(end), false};
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            found.hugePages = (line + ' ').find(" hg ") != std::string::npos;
        }
    }
    return found;
}

} // namespace

// A large region starts on a huge-page boundary, asks for huge pages over its whole ones and
// for none past them, and goes back to the system with its owner.
TEST(LargeMemory, AsksForHugePagesOverTheWholeOnes)
{
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no huge pages";
    const std::size_t whole = 3 * LargeMemory::HugePageSize;
    LargeMemory region = LargeMemory::Allocate(whole + 1000);
    const auto start = reinterpret_cast<std::uintptr_t>(region.data());
    EXPECT_EQ(start % LargeMemory::HugePageSize, 0u);
    const Mapping huge = mappingAt(region.data());
    EXPECT_EQ(huge.start, start);
    EXPECT_EQ(huge.end, start + whole);
    EXPECT_TRUE(huge.hugePages);
    const Mapping tail = mappingAt(region.data() + whole);
    EXPECT_NE(tail.start, 0u);
    EXPECT_FALSE(tail.hugePages);

    region = LargeMemory();
    EXPECT_EQ(mappingAt(reinterpret_cast<const void *>(start)).start, 0u);
}
#endif
