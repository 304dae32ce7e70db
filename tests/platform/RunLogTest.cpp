#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "platform/RunLog.h"

// The present lines tell frames apart by this checksum: any one changed bit,
// and the same change in two places, must give a new value.
TEST(RunLogChecksum, EveryBitAndPairsOfBitsChangeIt)
{
    std::vector<uint8_t> bytes(83);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 37);
    const uint32_t base = plat::Checksum(bytes.data(), bytes.size());
    std::set<uint32_t> seen{base};
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        bytes[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        EXPECT_TRUE(seen.insert(plat::Checksum(bytes.data(), bytes.size())).second) << bit;
        bytes[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
    }
    // The top bit of two words (the same lane, two lanes), and of a word and
    // the tail.
    for (const auto& [a, b] : std::vector<std::pair<size_t, size_t>>{{7, 15}, {7, 39}, {39, 47}, {31, 66}, {40, 82}}) {
        bytes[a] ^= 0x80;
        bytes[b] ^= 0x80;
        EXPECT_NE(plat::Checksum(bytes.data(), bytes.size()), base) << a << " " << b;
        bytes[a] ^= 0x80;
        bytes[b] ^= 0x80;
    }
    EXPECT_EQ(plat::Checksum(bytes.data(), bytes.size()), base);
    EXPECT_NE(plat::Checksum(bytes.data(), bytes.size(), base), base);  // the seed chains
}
