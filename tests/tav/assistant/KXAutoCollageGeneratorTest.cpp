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
    KXFotoList list;
    for (int i = 0; i < count; ++i)
        list << KXFoto(QStringLiteral("/fotos/%1.jpg").arg(i));
    return list;
}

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
    ~CollageFixture() { KXMath::setRandomSource({}); }

    std::unique_ptr<KXModel> product = std::make_unique<KXModel>();
    KXPage* page = nullptr;
};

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
    const KXAutoCollageGenerator generator(fotos(c.fotoCount), page, false);

    const QList<KXTemplateAreaDefinition> definitions =
        generator.distributeImagesToRect(c.fotoCount, generator.totalSpace(), 0.9);

    EXPECT_EQ(inPageUnits(definitions, page->usableSize()), c.areas);
    for (const KXTemplateAreaDefinition& definition : definitions)
        EXPECT_TRUE(definition.isFotoArea());
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, CollageSplit,
    ::testing::Values(
        SplitCase{"OnePhotoFillsThePage", {3000, 2000}, {}, 1, {QRectF(0, 0, 3000, 2000)}},
        SplitCase{"OnePhotoCoversTheBleed", {3000, 2000}, {30, 20}, 1, {QRectF(-30, -20, 3060, 2040)}},
        SplitCase{"TwoPhotosOnALandscapeSplitAcrossTheWidth",
                  {3000, 2000},
                  {},
                  2,
                  {QRectF(0, 0, 1501, 2000), QRectF(1499, 0, 1502, 2000)}},
        SplitCase{"TwoPhotosOnASquareSplitAcrossTheHeight",
                  {2000, 2000},
                  {},
                  2,
                  {QRectF(0, 0, 2000, 1001), QRectF(0, 999, 2000, 1002)}},
        // One photo gets a third of the width; the rest, still wider than
        // high, splits across the width again, each part reaching one unit on.
        SplitCase{"ThreePhotosSplitAgainInTheSecondPart",
                  {3000, 2000},
                  {},
                  3,
                  {QRectF(0, 0, 1001, 2000), QRectF(999, 0, 1002, 2000), QRectF(1999, 0, 1003, 2000)}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(CollageFairness, DeeperSplitsVaryMoreUntilBelowSevenTenths)
{
    double fairness = 0.9;
    QList<double> levels{fairness};
    for (int i = 0; i < 4; ++i)
        levels << (fairness = KXAutoCollageGenerator::reduceFairness(fairness));
    const QList<double> expected{0.9, 0.81, 0.729, 0.6561, 0.6561};
    ASSERT_EQ(levels.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(levels.at(i), expected.at(i), 1e-12) << i;
}

namespace {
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
    KXMath::setRandomSource([c](int, int high) { return high == 1 ? c.signDraw : c.percentDraw; });
    EXPECT_EQ(KXAutoCollageGenerator::randomizeFairness(c.value, c.bound, 0.9), c.share);
}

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
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    KXAutoCollageGenerator generator(photos, page, false);

    const QList<KXPageModification*> modifications = generator.createCollage();

    ASSERT_EQ(modifications.size(), 1);
    std::unique_ptr<KXPageModification> modification(modifications.first());
    EXPECT_EQ(modification->fotos(), photos);
    ASSERT_EQ(modification->templates().size(), 1);
    const KXConfiguredTemplate collage = modification->templates().first();
    EXPECT_TRUE(collage.isValid());
    EXPECT_EQ(collage.jigType(), 8);
    EXPECT_EQ(collage.analysis().countFotoAreas(), 3);
    const QDateTime named = QDateTime::fromString(collage.name(), Qt::ISODate);
    ASSERT_TRUE(named.isValid()) << collage.name().toStdString();
    EXPECT_EQ(collage.name(), named.toString(Qt::ISODate));
    EXPECT_GE(named, before);
    EXPECT_LE(named, QDateTime::currentDateTime());
}

TEST_F(Collage, OverTheWholeDoublePageSpansItsPages)
{
    page->setSize({3000, 2000});
    page->scene()->pages().at(1)->setSize({3000, 2000});
    const KXAutoCollageGenerator generator(fotos(2), page, true);

    EXPECT_EQ(generator.totalSpace(), QRect(0, 0, 6000, 2000));
}
