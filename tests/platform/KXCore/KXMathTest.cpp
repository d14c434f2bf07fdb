#include "KXMath.h"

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
