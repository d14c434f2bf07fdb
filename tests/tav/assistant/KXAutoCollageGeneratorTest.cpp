/*
 * Checks how a collage generator cuts a page into one photo area per photo. The cuts are random,
 * so the tests replace the process-wide random source with a lambda and can then expect exact
 * rectangles; destructors take the lambda out again. The split cases compare areas converted back
 * to page units, and the share cases feed chosen draws to the function that varies a cut. The
 * remaining tests look at the finished page modification, the double page and an uneven cut. A
 * page gets its size, and where needed its bleed, before the split is calculated.
 */
#include "KXAutoCollageGenerator.h"
#include "KXMath.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateAnalysis.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The areas back in page units, as the page shows them.
QList<QRectF> inPageUnits(const QList<KXTemplateAreaDefinition>& definitions, const QSizeF& usable)
{
    // Areas are stored as shares of the usable page size. A share may lie outside 0 to 1: with a
    // bleed of 30 on a width of 3000, left is -0.01 and width 1.02, which gives -30 and 3060. The
    // way through shares costs a little precision, which the fuzzy comparison of QRectF tolerates.
    QList<QRectF> rects;
    for (const KXTemplateAreaDefinition& definition : definitions) {
        const QRectF share = definition.rect();
        rects << QRectF(share.left() * usable.width(), share.top() * usable.height(), share.width() * usable.width(),
                        share.height() * usable.height());
    }
    return rects;
}

KXFotoList fotos(int count)
{
    // The tests create no files at these paths; they need only the number of photos and, through
    // the numbered names, their order.
    KXFotoList list;
    for (int i = 0; i < count; ++i)
        list << KXFoto(QStringLiteral("/fotos/%1.jpg").arg(i));
    return list;
}

// Not derived from a GoogleTest class, so that it can be combined with TestWithParam as well as
// with Test; deriving it from Test would give CollageSplit two Test bases.
class CollageFixture
{
protected:
    CollageFixture()
    {
        // Sign +1 and no variation: every share is its fair value, rounded down.
        KXMath::setRandomSource([](int low, int) { return low; });
        KXScene* scene = product->addScene();
        page = scene->addPage(2);
        scene->addPage(4);
    }
    // The source is global, so a lambda left behind would fix the draws of later tests too.
    ~CollageFixture() { KXMath::setRandomSource({}); }

    std::unique_ptr<KXModel> product = std::make_unique<KXModel>();
    // A borrowed pointer into product, usable only as long as product lives.
    KXPage* page = nullptr;
};

// One space to divide. The areas are in page units and in the order in which the generator returns
// them; an empty bleed means zero on both axes.
struct SplitCase
{
    const char* name;
    QSizeF pageSize;
    QPointF bleed;
    int fotoCount;
    QList<QRectF> areas;
};

class CollageSplit : public CollageFixture, public ::testing::TestWithParam<SplitCase>
{
};
}

TEST_P(CollageSplit, FairSharesOfTheSpaceWithPartsOverlappingByTwoUnits)
{
    const SplitCase& c = GetParam();
    page->setSize(c.pageSize);
    page->setBleedingOffset(c.bleed);
    // With false the collage keeps to this page; with true it takes in the whole double page.
    const KXAutoCollageGenerator generator(fotos(c.fotoCount), page, false);

    const QList<KXTemplateAreaDefinition> definitions =
        generator.distributeImagesToRect(c.fotoCount, generator.totalSpace(), 0.9);

    EXPECT_EQ(inPageUnits(definitions, page->usableSize()), c.areas);
    for (const KXTemplateAreaDefinition& definition : definitions)
        EXPECT_TRUE(definition.isFotoArea());
}

// Every share at its fair value (the random source gives its lowest
// numbers): half the photos to the first part (rounded down), the cut across
// the width of a space wider than tall, else across its height, at the first
// part's share of the photos; each part reaches one unit into the other.
const QSizeF LYING(3000, 2000);
// The sides of LYING swapped, so each cut runs the other way and the expected rectangles are those
// of the lying page with x and y exchanged.
const QSizeF UPRIGHT(2000, 3000);

// Five photos on the lying page show the arithmetic. Two go first, so the cut is at 3000 * 2 / 5 =
// 1200: the first part is 1201 wide, the second starts at 1199 and is 3000 - 1200 + 2 = 1802 wide,
// ending at 3001. That part is taller than wide, so one of its three photos gets 2000 / 3 = 666
// plus 1 in height, and the remaining 1802 by 1336 is cut at 901 across its width, giving 902 and
// 903.
INSTANTIATE_TEST_SUITE_P(
    Spaces, CollageSplit,
    ::testing::Values(
        SplitCase{"OnLyingPageOnePhotoFillsIt", LYING, {}, 1, {QRectF(0, 0, 3000, 2000)}},
        SplitCase{"OnLyingPageTwoPhotosSideBySide", LYING, {}, 2, {QRectF(0, 0, 1501, 2000), QRectF(1499, 0, 1502, 2000)}},
        SplitCase{"OnLyingPageThreePhotosInColumns",
                  LYING,
                  {},
                  3,
                  {QRectF(0, 0, 1001, 2000), QRectF(999, 0, 1002, 2000), QRectF(1999, 0, 1003, 2000)}},
        SplitCase{"OnLyingPageFourPhotosInTwoColumnsOfTwo",
                  LYING,
                  {},
                  4,
                  {QRectF(0, 0, 1501, 1001), QRectF(0, 999, 1501, 1002), QRectF(1499, 0, 1502, 1001),
                   QRectF(1499, 999, 1502, 1002)}},
        SplitCase{"OnLyingPageFivePhotos",
                  LYING,
                  {},
                  5,
                  {QRectF(0, 0, 1201, 1001), QRectF(0, 999, 1201, 1002), QRectF(1199, 0, 1802, 667),
                   QRectF(1199, 665, 902, 1336), QRectF(2099, 665, 903, 1336)}},
        SplitCase{"OnLyingPageSixPhotos",
                  LYING,
                  {},
                  6,
                  {QRectF(0, 0, 1501, 667), QRectF(0, 665, 751, 1336), QRectF(749, 665, 753, 1336),
                   QRectF(1499, 0, 1502, 667), QRectF(1499, 665, 752, 1336), QRectF(2249, 665, 753, 1336)}},
        SplitCase{"OnUprightPageOnePhotoFillsIt", UPRIGHT, {}, 1, {QRectF(0, 0, 2000, 3000)}},
        SplitCase{"OnUprightPageTwoPhotosStacked", UPRIGHT, {}, 2, {QRectF(0, 0, 2000, 1501), QRectF(0, 1499, 2000, 1502)}},
        SplitCase{"OnUprightPageThreePhotosInRows",
                  UPRIGHT,
                  {},
                  3,
                  {QRectF(0, 0, 2000, 1001), QRectF(0, 999, 2000, 1002), QRectF(0, 1999, 2000, 1003)}},
        SplitCase{"OnUprightPageFourPhotosInTwoRowsOfTwo",
                  UPRIGHT,
                  {},
                  4,
                  {QRectF(0, 0, 1001, 1501), QRectF(999, 0, 1002, 1501), QRectF(0, 1499, 1001, 1502),
                   QRectF(999, 1499, 1002, 1502)}},
        SplitCase{"OnUprightPageFivePhotos",
                  UPRIGHT,
                  {},
                  5,
                  {QRectF(0, 0, 1001, 1201), QRectF(999, 0, 1002, 1201), QRectF(0, 1199, 667, 1802),
                   QRectF(665, 1199, 1336, 902), QRectF(665, 2099, 1336, 903)}},
        SplitCase{"OnUprightPageSixPhotos",
                  UPRIGHT,
                  {},
                  6,
                  {QRectF(0, 0, 667, 1501), QRectF(665, 0, 1336, 751), QRectF(665, 749, 1336, 753),
                   QRectF(0, 1499, 667, 1502), QRectF(665, 1499, 1336, 752), QRectF(665, 2249, 1336, 753)}},
        SplitCase{"OnePhotoCoversTheBleed", LYING, {30, 20}, 1, {QRectF(-30, -20, 3060, 2040)}},
        SplitCase{"TwoPhotosOnASquareSplitAcrossTheHeight",
                  {2000, 2000},
                  {},
                  2,
                  {QRectF(0, 0, 2000, 1001), QRectF(0, 999, 2000, 1002)}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(CollageFairness, DeeperSplitsVaryMoreUntilBelowSevenTenths)
{
    double fairness = 0.9;
    QList<double> levels{fairness};
    for (int i = 0; i < 4; ++i)
        levels << (fairness = KXAutoCollageGenerator::reduceFairness(fairness));
    // Each call takes a tenth off the value. 0.729 is still reduced, to 0.6561, which then stays
    // as it is, so the last two levels are equal.
    const QList<double> expected{0.9, 0.81, 0.729, 0.6561, 0.6561};
    ASSERT_EQ(levels.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(levels.at(i), expected.at(i), 1e-12) << i;
}

namespace {
// A signDraw of 0 moves the value up and 1 moves it down. percentDraw says how much of the allowed
// unfairness is used, and share has to end up below bound.
struct ShareCase
{
    const char* name;
    int signDraw;
    int percentDraw;
    int value;
    int bound;
    int share;
};

class CollageShare : public ::testing::TestWithParam<ShareCase>
{
protected:
    ~CollageShare() override { KXMath::setRandomSource({}); }
};
}

TEST_P(CollageShare, VariesWithinTheUnfairnessAndStaysInItsBounds)
{
    const ShareCase& c = GetParam();
    // The two draws are told apart by their upper limit: 1 belongs to the sign, anything else to
    // the percentage. The lambda holds its own copy of the case.
    KXMath::setRandomSource([c](int, int high) { return high == 1 ? c.signDraw : c.percentDraw; });
    EXPECT_EQ(KXAutoCollageGenerator::randomizeFairness(c.value, c.bound, 0.9), c.share);
}

// A fairness of 0.9 allows a tenth either way: 150 for 1500, hence 1650 or 1350. A value of 0 is
// raised to 1, and 10 with a bound of 10 would become 11 but is brought down to 9.
INSTANTIATE_TEST_SUITE_P(
    Draws, CollageShare,
    ::testing::Values(ShareCase{"FairValueWithoutVariation", 0, 0, 1500, 3000, 1500},
                      ShareCase{"UpByTheWholeUnfairness", 0, 100, 1500, 3000, 1650},
                      ShareCase{"DownByTheWholeUnfairness", 1, 100, 1500, 3000, 1350},
                      ShareCase{"NeverNothing", 1, 100, 0, 3000, 1},
                      ShareCase{"AboveTheBoundBecomesOneLess", 0, 100, 10, 10, 9}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

namespace {
class Collage : public CollageFixture, public ::testing::Test
{
};
}

TEST_F(Collage, IsOneModificationWithAnAreaPerPhotoNamedByItsTimeOfMaking)
{
    page->setSize({3000, 2000});
    const KXFotoList photos = fotos(3);
    // The name carries whole seconds only. A collage made at 12:00:00.7 is named 12:00:00, which
    // would seem to lie before a start taken at 12:00:00.6; one second of slack prevents that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    KXAutoCollageGenerator generator(photos, page, false);

    const QList<KXPageModification*> modifications = generator.createCollage();

    ASSERT_EQ(modifications.size(), 1);
    // The list holds plain pointers and does not delete them, so the test takes over the
    // modification.
    std::unique_ptr<KXPageModification> modification(modifications.first());
    EXPECT_EQ(modification->fotos(), photos);
    ASSERT_EQ(modification->templates().size(), 1);
    const KXConfiguredTemplate collage = modification->templates().first();
    EXPECT_TRUE(collage.isValid());
    EXPECT_EQ(collage.jigType(), 8);
    EXPECT_EQ(collage.analysis().countFotoAreas(), 3);
    const QDateTime named = QDateTime::fromString(collage.name(), Qt::ISODate);
    ASSERT_TRUE(named.isValid()) << collage.name().toStdString();
    // Formatting the parsed time again gives the same text only if the name is in exactly this ISO
    // form.
    EXPECT_EQ(collage.name(), named.toString(Qt::ISODate));
    EXPECT_GE(named, before);
    EXPECT_LE(named, QDateTime::currentDateTime());
}

TEST_F(Collage, OverTheWholeDoublePageSpansItsPages)
{
    page->setSize({3000, 2000});
    // The second page needs a size as well: the widths add up to 3000 + 3000 = 6000, while the
    // height stays 2000.
    page->scene()->pages().at(1)->setSize({3000, 2000});
    const KXAutoCollageGenerator generator(fotos(2), page, true);

    EXPECT_EQ(generator.totalSpace(), QRect(0, 0, 6000, 2000));
}

// A random draw moves a cut by up to the unfairness: two photos on a lying
// page, the first part's share drawn all the way up (+10 %), the second
// part what is left.
TEST_F(Collage, AnUnfairDrawMovesTheCutByUpToTheUnfairness)
{
    page->setSize(LYING);
    // Replaces the fixture's source: the lowest number for the sign, which means up, and the
    // highest for the percentage. The fair cut at 1500 moves to 1650, so the first area is 1651
    // wide and the second starts at 1649 with a width of 3000 - 1650 + 2 = 1352.
    KXMath::setRandomSource([](int low, int high) { return high == 1 ? low : high; });
    const KXAutoCollageGenerator generator(fotos(2), page, false);

    const QList<QRectF> areas =
        inPageUnits(generator.distributeImagesToRect(2, generator.totalSpace(), 0.9), page->usableSize());

    EXPECT_EQ(areas, (QList<QRectF>{QRectF(0, 0, 1651, 2000), QRectF(1649, 0, 1352, 2000)}));
}
