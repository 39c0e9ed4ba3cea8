#include "largememory.h"

#include <gtest/gtest.h>

#include <utility>

// A region is writable from its first byte to its last and has one owner at a time.
TEST(LargeMemory, OwnsOneRegionAtATime)
{
    EXPECT_TRUE(LargeMemory::Allocate(0).empty());
    for (const std::size_t bytes : {std::size_t(1000), std::size_t(6) * 1024 * 1024 + 1000}) {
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
