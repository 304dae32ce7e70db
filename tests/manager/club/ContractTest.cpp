#include <gtest/gtest.h>

#include <utility>

#include "manager/club/Contract.h"

namespace {

TEST(QualityLevel, Thresholds)
{
    const std::pair<uint32_t, uint32_t> cases[] = {{99, 0}, {80, 0}, {79, 1}, {72, 2}, {67, 3}, {66, 4},
                                                   {60, 5}, {56, 6}, {54, 7}, {52, 8}, {51, 9}, {0, 9}};
    for (const auto& [quality, level] : cases)
        EXPECT_EQ(QualityToLevel(quality), level) << quality;
}

} // namespace
