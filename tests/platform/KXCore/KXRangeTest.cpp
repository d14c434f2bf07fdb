/*
 * Checks ranges whose two ends both belong to them, for whole and real numbers: membership,
 * counting, overlap and growth. A range without values is invalid, and the overlap and growth
 * tests treat it specially.
 */
#include "KXRange.h"

#include <gtest/gtest.h>

TEST(KXRange, ClosedRangeContainsBothEnds)
{
    KXIntRange range(2, 5);
    EXPECT_TRUE(range.contains(2));
    EXPECT_TRUE(range.contains(5));
    EXPECT_FALSE(range.contains(6));
    // Both ends count: 5 - 2 + 1 = 4.
    EXPECT_EQ(range.countElements(), 4);
    // The middle, 3.5, is cut to a whole number.
    EXPECT_EQ(range.centre(), 3);
    EXPECT_EQ(range.toLogString(), QStringLiteral("[2, 5]"));
}

struct IntersectCase
{
    KXIntRange a;
    KXIntRange b;
    bool intersects;
};

class KXRangeIntersects : public ::testing::TestWithParam<IntersectCase> {};

TEST_P(KXRangeIntersects, TouchingEndsIntersectEmptyRangesNever)
{
    // Asked from both sides, as the answer must not depend on the order.
    EXPECT_EQ(GetParam().a.intersects(GetParam().b), GetParam().intersects);
    EXPECT_EQ(GetParam().b.intersects(GetParam().a), GetParam().intersects);
}

// {5, 2} runs backwards and counts as empty. The default range doesn't meet {0, 0} either, so it
// isn't a range at zero.
INSTANTIATE_TEST_SUITE_P(Cases, KXRangeIntersects,
                         ::testing::Values(IntersectCase{{1, 3}, {3, 4}, true}, IntersectCase{{1, 3}, {4, 6}, false},
                                           IntersectCase{{1, 9}, {3, 4}, true}, IntersectCase{{1, 3}, {5, 2}, false},
                                           IntersectCase{{}, {0, 0}, false}));

TEST(KXRange, ExpandGrowsAndInvalidRangeStartsAtTheValue)
{
    KXIntRange range;
    EXPECT_FALSE(range.isValid());
    EXPECT_EQ(range.countElements(), 0);
    // The first value becomes both ends, whatever the invalid range held.
    range.expand(7);
    EXPECT_EQ(range, KXIntRange(7, 7));
    // Fills the gap as well: [7, 7] and [2, 3] become [2, 7].
    range.expand(KXIntRange(2, 3));
    EXPECT_EQ(range, KXIntRange(2, 7));
    KXRealRange real(1.0, 8.0);
    EXPECT_DOUBLE_EQ(real.centre(), 4.5);
    EXPECT_TRUE(real.contains(8.0));
}
