/*
 * Checks how well a picture's size meets the size needed, and the drawing of random numbers and
 * random texts. randint can be given a fixed source that stays in place for the whole process, so
 * a test that sets one must take it away again. randString has to stay independent of that source.
 */
#include "KXMath.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {
struct RatioCase
{
    const char* name;
    QSize have;
    QSize needed;
    double ratio;
};

class QualityRatio : public ::testing::TestWithParam<RatioCase>
{
};
}

// The ratio is the smaller of the two sides' ratios and never above 1 in these cases. 1200 x 1000
// for 1600 x 1000 gives 0.75 and 1, so 0.75. A 1000 x 1600 picture is turned first and fits fully.
// A needed size of 0 x 0 gives 1.0 instead of a division by zero.
TEST_P(QualityRatio, TheWorseSideOfThePictureTurnedToFitCounts)
{
    EXPECT_DOUBLE_EQ(KXMath::qualityRatio(GetParam().have, GetParam().needed), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(Sizes, QualityRatio,
                         ::testing::Values(RatioCase{"JustEnough", {1600, 1000}, {1600, 1000}, 1.0},
                                           RatioCase{"PortraitForALandscapePrint", {1000, 1600}, {1600, 1000}, 1.0},
                                           RatioCase{"NarrowWidthLimits", {1200, 1000}, {1600, 1000}, 0.75},
                                           RatioCase{"LowHeightLimits", {1600, 250}, {1600, 1000}, 0.25},
                                           RatioCase{"NothingNeeded", {1600, 1000}, {0, 0}, 1.0},
                                           RatioCase{"EmptyPicture", {0, 0}, {100, 100}, 0.0}),
                         [](const ::testing::TestParamInfo<RatioCase>& info) { return std::string(info.param.name); });

TEST(RandomNumbers, StayWithinBothBoundsAndFollowAFixedSourceUntilItIsTakenAway)
{
    KXMath::initRandom();
    QSet<int> seen;
    // With four equally likely values, the chance that 400 draws miss one of them is below 1 in
    // 10^49, so the count of four doesn't fail by bad luck.
    for (int i = 0; i < 400; ++i) {
        const int drawn = KXMath::randint(0, 3);
        ASSERT_GE(drawn, 0);
        ASSERT_LE(drawn, 3);
        seen << drawn;
    }
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(KXMath::randint(7, 7), 7);

    // Gives 2 + 40 = 42, above the upper bound, which shows that the source's answer is passed on
    // without clamping.
    KXMath::setRandomSource([](int low, int high) { return low + high; });
    EXPECT_EQ(KXMath::randint(2, 40), 42);
    // An empty function removes the source. Were it still in place, the next draw would be 42
    // again and exceed 40.
    KXMath::setRandomSource({});
    EXPECT_LE(KXMath::randint(2, 40), 40);
}

namespace {
struct RandStringCase
{
    const char* name;
    int length;
    QString alphabet;
    // Kept apart from alphabet because an empty alphabet stands for the default letters and
    // digits.
    QString expectedAlphabet;
};

class RandomText : public ::testing::TestWithParam<RandStringCase>
{
};
}

TEST_P(RandomText, HasTheLengthAndOnlyCharactersOfTheAlphabet)
{
    const RandStringCase& param = GetParam();
    const QString text = KXMath::randString(param.length, param.alphabet);
    // A negative length counts as zero: -3 gives an empty text, and the loop below has nothing to
    // check.
    EXPECT_EQ(text.size(), qMax(param.length, 0));
    for (const QChar c : text)
        EXPECT_TRUE(param.expectedAlphabet.contains(c)) << qPrintable(text);
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, RandomText,
    ::testing::Values(RandStringCase{"DefaultLettersAndDigits", 64, QString(),
                                     "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"},
                      RandStringCase{"OwnAlphabet", 40, "ab", "ab"},
                      RandStringCase{"NothingAsked", 0, QString(), QString()},
                      RandStringCase{"NegativeLength", -3, QString(), QString()}),
    [](const ::testing::TestParamInfo<RandStringCase>& info) { return std::string(info.param.name); });

TEST(RandomText, IgnoresTheFixedSourceOfRandintAndDiffersFromCallToCall)
{
    // Always picks the lowest value; a randString that used it would return sixteen times the
    // first letter, "A".
    KXMath::setRandomSource([](int low, int) { return low; });
    const QString first = KXMath::randString(16);
    const QString second = KXMath::randString(16);
    KXMath::setRandomSource({});
    // Two texts of 16 characters out of 62 coincide with a chance of 1 in 62^16, small enough to
    // ignore.
    EXPECT_NE(first, second);
    EXPECT_NE(first, QString(16, QLatin1Char('A')));
}
