/*
 * Pins the generator's sequence from seed 1, and checks that the range helpers stay in bounds,
 * reach every value within 200 draws, and handle reversed and single-value ranges.
 */
#include "random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(Random, IsTheClassicFifteenBitGenerator)
{
    seedRandomWith(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724};
    for (int value : expected) EXPECT_EQ(randomNext(), value);
}

TEST(Random, DrawsStayInRangeAndReachEveryValue)
{
    seedRandomWith(7);
    std::set<int> between, upTo;
    for (int i = 0; i < 200; ++i) {
        int b = randomBetween(3, 1);
        EXPECT_GE(b, 1);
        EXPECT_LE(b, 3);
        between.insert(b);
        upTo.insert(randomUpTo(2));
    }
    EXPECT_EQ(between, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(upTo, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(randomBetween(5, 5), 5);
    EXPECT_EQ(randomUpTo(0), 0);
}

}  // namespace
