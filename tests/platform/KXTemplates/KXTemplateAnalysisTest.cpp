#include "KXTemplateAnalysis.h"

#include <gtest/gtest.h>

namespace {
KXTemplateAnalysis photos(const QList<QRectF>& rects)
{
    QList<KXTemplateAreaDefinition> areas;
    for (const QRectF& rect : rects)
        areas << KXTemplateAreaDefinition(2, rect);
    // A text area is no photo: it changes none of the measures.
    areas << KXTemplateAreaDefinition(32, QRectF(0, 0, 1, 0.1));
    return KXTemplateAnalysis(areas);
}

const QList<QRectF> SIDE_BY_SIDE{QRectF(0.05, 0.1, 0.4, 0.8), QRectF(0.55, 0.1, 0.4, 0.8)};
const QList<QRectF> HALVES{QRectF(0, 0, 0.5, 1), QRectF(0.5, 0, 0.5, 1)};

struct DistanceCase
{
    const char* name;
    QList<QRectF> mine;
    QList<QRectF> theirs;
    double distance;
};

class TemplateDistance : public ::testing::TestWithParam<DistanceCase>
{
};
}

TEST_P(TemplateDistance, GrowsWithEveryAreaThatDiffers)
{
    const DistanceCase& c = GetParam();
    EXPECT_DOUBLE_EQ(photos(c.mine).normalizedDistance(photos(c.theirs)), c.distance);
    EXPECT_DOUBLE_EQ(photos(c.theirs).normalizedDistance(photos(c.mine)), c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TemplateDistance,
    ::testing::Values(DistanceCase{"SamePlaces", SIDE_BY_SIDE, SIDE_BY_SIDE, 0},
                      // Listed the other way round, the areas still meet their counterparts.
                      DistanceCase{"SamePlacesInAnotherOrder", SIDE_BY_SIDE, {SIDE_BY_SIDE.at(1), SIDE_BY_SIDE.at(0)}, 0},
                      DistanceCase{"OneAreaMore", SIDE_BY_SIDE, SIDE_BY_SIDE.mid(0, 1), 25},
                      // Each area keeps its centre and grows by 0.1 and 0.2: (0.1 + 0.2) / 2 of 25.
                      DistanceCase{"AreasGrown", SIDE_BY_SIDE, HALVES, 2 * 25 * 0.3 / 2},
                      // Side by side against stacked: every centre moves by 0.25 both ways and
                      // each side changes by 0.4: (0.25 + 0.25 + 0.4 + 0.4) / 2 of 25, twice.
                      DistanceCase{"SideBySideAgainstStacked",
                                   SIDE_BY_SIDE,
                                   {QRectF(0.1, 0.05, 0.8, 0.4), QRectF(0.1, 0.55, 0.8, 0.4)},
                                   2 * 25 * 1.3 / 2}),
    [](const ::testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

TEST(TemplateCoverage, APageCoveringLayoutIsTightAndLeavesNoRoom)
{
    EXPECT_TRUE(photos(HALVES).isTight());
    EXPECT_DOUBLE_EQ(photos(HALVES).spaciousness(), 0.0);
    EXPECT_FALSE(photos(SIDE_BY_SIDE).isTight());
    EXPECT_NEAR(photos(SIDE_BY_SIDE).spaciousness(), 1 - 2 * 0.4 * 0.8, 1e-12);
    EXPECT_FALSE(photos({}).isTight());
    EXPECT_DOUBLE_EQ(photos({}).spaciousness(), 1.0);
}
