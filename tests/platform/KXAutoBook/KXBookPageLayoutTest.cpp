/*
 * Checks the frames KXBookPageLayout computes for a page, given which photos are upright, the page
 * size and the page number. Every set of photos runs through two tests: the frames must fit, and
 * following pages must not all look alike.
 */
#include "KXBookPageLayout.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct LayoutCase
{
    const char* name;
    // One entry per photo in order; true means upright, and the frames come back in the same
    // order.
    QVector<bool> portrait;
    QSizeF page;
};

class PageLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    QList<QRectF> layout(int pageNumber) const
    {
        return KXBookPageLayout::layoutFor(GetParam().portrait, GetParam().page, 0.05, 0.02, pageNumber);
    }
};

TEST_P(PageLayout, FramesKeepThePhotosShapesOnThePageWithoutOverlapping)
{
    const QRectF page(QPointF(0, 0), GetParam().page);
    for (int number = 2; number <= 8; number += 2) {
        const QList<QRectF> cells = layout(number);
        ASSERT_EQ(cells.size(), GetParam().portrait.size());
        for (int i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(page.contains(cells.at(i))) << "page " << number << " photo " << i;
            // Upright frames are 2:3, about 0.667, and wide ones 3:2, so 1.5; the tolerance of
            // 0.01 absorbs rounding.
            EXPECT_NEAR(cells.at(i).width() / cells.at(i).height(), GetParam().portrait.at(i) ? 2.0 / 3 : 1.5, 0.01);
            // Starting at i + 1 compares each pair once and never a frame with itself. Frames that
            // merely touch do not count as intersecting.
            for (int j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(cells.at(i).intersects(cells.at(j))) << "page " << number << " photos " << i << j;
        }
    }
}

TEST_P(PageLayout, FollowingPagesLookDifferent)
{
    // Equal arrangements fall together in the set. Four pages alternating between two layouts give
    // a size of 2, which is enough; one layout repeated gives 1 and fails.
    QSet<QString> arrangements;
    for (int number = 1; number <= 4; ++number) {
        QStringList places;
        for (const QRectF& cell : layout(number))
            places << QStringLiteral("%1 %2 %3 %4").arg(qRound(cell.x())).arg(qRound(cell.y()))
                          .arg(qRound(cell.width())).arg(qRound(cell.height()));
        arrangements << places.join(QLatin1Char(';'));
    }
    EXPECT_GE(arrangements.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, PageLayout,
    ::testing::Values(LayoutCase{"OneUpright", {true}, {210, 297}},
                      LayoutCase{"TwoWideOnATallPage", {false, false}, {210, 297}},
                      LayoutCase{"UprightAndWide", {true, false}, {297, 210}},
                      LayoutCase{"ThreeMixed", {false, true, false}, {210, 297}},
                      LayoutCase{"FiveWide", {false, false, false, false, false}, {210, 297}},
                      LayoutCase{"SixMixedOnAWidePage", {true, false, false, true, false, false}, {297, 210}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

} // namespace
