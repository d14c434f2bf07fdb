/*
 * Checks the statistics helpers against fixed results, and the sort against std::stable_sort.
 * Parameterised suites pass case structs through one test body, while small adapters drain the
 * pull-style sequences and simplify the splitter's callback so that results compare as plain
 * vectors. Empty input, NaN and integers at the edge of their range have cases of their own, since
 * each has a defined result that a change could easily alter.
 */
#include "runtime/Error.h"
#include "statistics/Combinations.h"
#include "statistics/ExponentialDistribution.h"
#include "statistics/Median.h"
#include "statistics/NeighbourSplit.h"
#include "statistics/Repeat.h"
#include "statistics/StableSort.h"
#include "statistics/VectorMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace tessel;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr int64_t longMax = std::numeric_limits<int64_t>::max();

TEST(Median, OfDoublesTakesTheMiddleInTotalOrder)
{
    EXPECT_EQ(Median::of(std::vector<double>{3.0, 1.0, 2.0}), 2.0);
    // An even count gives the mean of the middle pair, here (2 + 3) / 2.
    EXPECT_EQ(Median::of(std::vector<double>{1.0, 2.0, 3.0, 4.0}), 2.5);
    // NaN sorts above every number.
    EXPECT_EQ(Median::of(std::vector<double>{nan, 2.0, 1.0}), 2.0);
    // Empty input gives an empty optional rather than zero or NaN.
    EXPECT_FALSE(Median::of(std::vector<double>{}).has_value());
}

struct LongMedianCase {
    std::vector<int64_t> values;
    std::optional<int64_t> median;
};

// gtest uses this to print the parameter of a failing case; it shows the input only, as the
// expected median appears in the assertion message.
std::ostream& operator<<(std::ostream& out, const LongMedianCase& c)
{
    return out << testing::PrintToString(c.values);
}

class LongMedian : public testing::TestWithParam<LongMedianCase> {};

TEST_P(LongMedian, TruncatesTheMeanOfTheMiddlePairTowardZero)
{
    EXPECT_EQ(Median::of(GetParam().values), GetParam().median);
}

// The mean 1.5 becomes 1 and -1.5 becomes -1, so rounding down would fail the second case. In the
// longMax case the plain sum of the pair does not fit in 64 bits, yet the exact mean longMax - 1
// is required.
INSTANTIATE_TEST_SUITE_P(Values, LongMedian,
                         testing::Values(LongMedianCase{{1, 2}, 1}, LongMedianCase{{-1, -2}, -1},
                                         LongMedianCase{{1000, 3000, 2000}, 2000},
                                         LongMedianCase{{longMax, longMax - 2}, longMax - 1},
                                         LongMedianCase{{}, std::nullopt}));

// Short ranges are sorted by insertion, longer ones by std::stable_sort:
// on both sides of the edge, ties keep their order.
class StableSortLengths : public testing::TestWithParam<int> {};

TEST_P(StableSortLengths, GivesTheOrderOfStdStableSort)
{
    // Seeding with the length gives the same data on each run, so a failure can be repeated.
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    std::vector<std::pair<int, int>> values;
    // Keys run from 0 to 4, so any length above five must contain ties. The second member records
    // the starting position and is ignored by byKey; comparing whole pairs afterwards therefore
    // reveals ties that changed places.
    for (int i = 0; i < GetParam(); ++i)
        values.emplace_back(static_cast<int>(random() % 5), i);
    const auto byKey = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
    auto expected = values;
    std::stable_sort(expected.begin(), expected.end(), byKey);
    StableSort::sort(values.begin(), values.end(), byKey);
    EXPECT_EQ(values, expected);
}

INSTANTIATE_TEST_SUITE_P(Lengths, StableSortLengths, testing::Values(0, 1, 2, 7, 31, 32, 33, 200));

TEST(CosineSimilarity, MeasuresTheAngle)
{
    // Perpendicular vectors give exactly 0. A vector with itself is only near 1 because of
    // rounding, and a zero or empty vector has no direction, so the result is NaN.
    EXPECT_EQ(VectorMeasures::cosineSimilarity({1, 0}, {0, 1}), 0.0);
    EXPECT_NEAR(VectorMeasures::cosineSimilarity({0.3f, 0.9f, -2}, {0.3f, 0.9f, -2}), 1.0, 1e-15);
    EXPECT_TRUE(std::isnan(VectorMeasures::cosineSimilarity({0, 0}, {1, 2})));
    EXPECT_TRUE(std::isnan(VectorMeasures::cosineSimilarity({}, {})));
}

TEST(CosineSimilarity, RejectsVectorsOfDifferentSizes)
{
    // Catching by hand lets the exact message be compared as well as the type. FAIL() is reached
    // only when nothing was thrown, and it leaves the test at once.
    try {
        VectorMeasures::cosineSimilarity({1, 2}, {1, 2, 3});
        FAIL() << "accepted";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Can't calculate cosine similarity of different vector sizes");
    }
}

TEST(HammingDistance, CountsDifferingPositions)
{
    // The result is a share, not a count: one of two positions differs, giving 0.5. Vectors of
    // different sizes count as wholly different, and two empty ones as equal.
    EXPECT_EQ(VectorMeasures::hammingDistance({true, false}, {true, true}), 0.5);
    EXPECT_EQ(VectorMeasures::hammingDistance({true}, {true, true}), 1.0);
    EXPECT_EQ(VectorMeasures::hammingDistance({}, {}), 0.0);
}

struct JaccardCase {
    std::vector<int32_t> a;
    std::vector<int32_t> b;
    double distance;
};

std::ostream& operator<<(std::ostream& out, const JaccardCase& c)
{
    return out << testing::PrintToString(c.a) << " " << testing::PrintToString(c.b);
}

class JaccardDistance : public testing::TestWithParam<JaccardCase> {};

TEST_P(JaccardDistance, ComparesTheVectorsScaledToSumOne)
{
    EXPECT_DOUBLE_EQ(VectorMeasures::jaccardDistance(GetParam().a, GetParam().b), GetParam().distance);
}

// {1, 1} and {2, 2} both scale to {0.5, 0.5}, hence distance 0. Two zero vectors are equal, but a
// zero vector against a non-zero one is at distance 1, as are vectors of different sizes. The
// wrapped sum makes the scaled entries negative, which is how a distance can exceed 1.
INSTANTIATE_TEST_SUITE_P(Vectors, JaccardDistance,
                         testing::Values(JaccardCase{{1, 1}, {2, 2}, 0.0}, JaccardCase{{1, 0}, {0, 1}, 1.0},
                                         JaccardCase{{0, 0}, {0, 0}, 0.0}, JaccardCase{{0, 0}, {1, 0}, 1.0},
                                         JaccardCase{{1, 0}, {0, 0}, 1.0}, JaccardCase{{1}, {1, 2}, 1.0},
                                         // The sum wraps to -2^31, as the measure is defined.
                                         JaccardCase{{std::numeric_limits<int32_t>::max(), 1}, {1, 1}, 1.2500000001164153}));

using Choices = std::vector<std::vector<char>>;

// Drains the sequence by calling next until it returns false. Each choice is copied, because the
// same vector is handed to next again for the following one.
Choices allOf(Combinations<char> sequence)
{
    Choices choices;
    for (std::vector<char> choice; sequence.next(choice);)
        choices.push_back(choice);
    return choices;
}

TEST(Combinations, YieldsChoicesInLexicographicOrder)
{
    EXPECT_EQ(allOf({{'a', 'b', 'c'}, 2, false}), (Choices{{'a', 'b'}, {'a', 'c'}, {'b', 'c'}}));
    // The flag allows an item to be chosen again, which adds the pairs aa, bb and cc to the three
    // above.
    EXPECT_EQ(allOf({{'a', 'b', 'c'}, 2, true}),
              (Choices{{'a', 'a'}, {'a', 'b'}, {'a', 'c'}, {'b', 'b'}, {'b', 'c'}, {'c', 'c'}}));
    EXPECT_EQ(allOf({{'a', 'b', 'c', 'd'}, 3, false}),
              (Choices{{'a', 'b', 'c'}, {'a', 'b', 'd'}, {'a', 'c', 'd'}, {'b', 'c', 'd'}}));
}

TEST(Combinations, TooFewItemsGiveNothing)
{
    // One item cannot fill two places without repetition, and with no items even repetition has
    // nothing to draw from.
    EXPECT_TRUE(allOf({{'a'}, 2, false}).empty());
    EXPECT_TRUE(allOf({{}, 2, false}).empty());
    EXPECT_TRUE(allOf({{}, 2, true}).empty());
}

TEST(Repeat, YieldsTheElementTimesOrWithoutEnd)
{
    // The limit ends the loop for a sequence without end. It is tested before next, so no element
    // is drawn beyond it.
    const auto count = [](Repeat<char> sequence, int limit) {
        int yielded = 0;
        for (char element; yielded < limit && sequence.next(element);)
            ++yielded;
        return yielded;
    };
    EXPECT_EQ(count({'x', 3}, 100), 3);
    EXPECT_EQ(count({'x', 0}, 100), 0);
    // A negative count behaves like zero, while nullopt means no end, so only the limit stops it
    // at 100.
    EXPECT_EQ(count({'x', -2}, 100), 0);
    EXPECT_EQ(count({'x', std::nullopt}, 100), 100);
}

using Runs = std::vector<std::vector<int>>;

// Uses the signed difference b - a as the distance and passes only that to the boundary test,
// dropping the window and the two integers. The items should ascend if the distances are to be
// positive.
Runs split(const std::vector<int>& items, int radius, const std::function<bool(double)>& boundary)
{
    return NeighbourSplit::splitByNeighbourDistances(
        items, radius, [](int a, int b) { return static_cast<double>(b - a); },
        [&](double d, const std::vector<double>&, int, int) { return boundary(d); });
}

TEST(SplitByNeighbourDistances, CutsWhereTheBoundaryTestHolds)
{
    EXPECT_EQ(split({}, 2, [](double) { return true; }), Runs{});
    EXPECT_EQ(split({7}, 2, [](double) { return true; }), (Runs{{7}}));
    EXPECT_EQ(split({1, 2, 3}, 2, [](double) { return false; }), (Runs{{1, 2, 3}}));
    EXPECT_EQ(split({1, 2, 3}, 2, [](double) { return true; }), (Runs{{1}, {2}, {3}}));
    // The distances are 1, 8, 1 and 19, so cuts fall after 2 and after 11. No items give no runs,
    // rather than one empty run.
    EXPECT_EQ(split({1, 2, 10, 11, 30}, 2, [](double d) { return d > 5; }), (Runs{{1, 2}, {10, 11}, {30}}));
}

TEST(SplitByNeighbourDistances, WindowsHoldTheDistancesWithinTheRadius)
{
    const std::vector<int> items = {0, 1, 3, 6, 10, 15};
    std::vector<std::vector<double>> windows;
    // The callback is used only to record the windows; returning false means no cut is made. The
    // distances are 1, 2, 3, 4, 5, and radius 1 adds one neighbour on each side, clipped at the
    // ends: the first window is {1, 2}, the third {2, 3, 4}.
    NeighbourSplit::splitByNeighbourDistances(
        items, 1, [](int a, int b) { return static_cast<double>(b - a); },
        [&](double, const std::vector<double>& window, int, int) {
            windows.push_back(window);
            return false;
        });
    EXPECT_EQ(windows, (std::vector<std::vector<double>>{{1, 2}, {1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5}}));
}

TEST(ExponentialDistribution, CdfIsZeroUpToZero)
{
    const ExponentialDistribution distribution(1.0);
    EXPECT_EQ(distribution.cdf(0), 0.0);
    EXPECT_EQ(distribution.cdf(-5), 0.0);
    // With rate 1 this is 1 - 1/e.
    EXPECT_NEAR(distribution.cdf(1), 0.6321205588285577, 1e-15);
    EXPECT_TRUE(std::isnan(distribution.cdf(nan)));
    // Zero gives 0 even when the rate is NaN, whereas a NaN argument gives NaN.
    EXPECT_EQ(ExponentialDistribution(nan).cdf(0), 0.0);
}

} // namespace
