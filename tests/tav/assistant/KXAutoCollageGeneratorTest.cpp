#include "KXAutoCollageGenerator.h"
#include "KXMath.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateAnalysis.h"

#include <QDateTime>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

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
        // Three strips would show a third of each photo's width: one photo
        // takes a square beside the other two stacked, each part reaching
        // one unit on.
        SplitCase{"ThreePhotosOneBesideTwoStacked",
                  {3000, 2000},
                  {},
                  3,
                  {QRectF(0, 0, 2001, 2000), QRectF(1999, 0, 1002, 1001), QRectF(1999, 999, 1002, 1002)}}),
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

namespace {
// Least share of a photo's width and height that its frame shows when the
// photo fills the frame.
const double LEAST_VISIBLE_SHARE = 0.6;
// Frames meet in seams a few units wide; that is no overlap.
const double SEAM = 10.0;

struct FitArea
{
    const char* name;
    bool wholeDoublePage;
    // The photo shapes, taken in turn. A single photo fills the whole space
    // whatever its shape, so the first one is of the space's orientation.
    QList<QSize> shapes;
};

const FitArea LANDSCAPE_DOUBLE_PAGE{"LandscapeDoublePage", true, {{300, 200}, {200, 300}, {200, 200}, {320, 180}}};
const FitArea PORTRAIT_PAGE{"PortraitPage", false, {{200, 300}, {300, 200}, {200, 200}, {320, 180}}};

// The random draws of a cut: none, all the way up, all the way down.
const QList<std::function<int(int, int)>> DRAWS{[](int low, int) { return low; },
                                                 [](int low, int high) { return high == 1 ? low : high; },
                                                 [](int, int high) { return high; }};

class CollageFit : public CollageFixture, public ::testing::TestWithParam<std::tuple<FitArea, int>>
{
protected:
    KXFotoList mixedFotos(const FitArea& area, int count)
    {
        KXFotoList list;
        for (int i = 0; i < count; ++i) {
            QImage image(area.shapes.at(i % area.shapes.size()), QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            const QString path = folder.filePath(QStringLiteral("mixed-%1.png").arg(i));
            image.save(path);
            list << KXFoto(path);
        }
        return list;
    }

    QTemporaryDir folder;
};
}

TEST_P(CollageFit, FramesKeepCloseToTheirPhotosAndTileTheSpace)
{
    const FitArea& area = std::get<0>(GetParam());
    const int count = std::get<1>(GetParam());
    for (KXPage* each : page->scene()->pages())
        each->setSize({2100, 2970});
    const KXFotoList photos = mixedFotos(area, count);
    const KXAutoCollageGenerator generator(photos, page, area.wholeDoublePage);
    const QRect space = generator.totalSpace();
    const QRectF spaceWithSeams = QRectF(space).adjusted(-count, -count, count + 1, count + 1);

    for (int draw = 0; draw < DRAWS.size(); ++draw) {
        KXMath::setRandomSource(DRAWS.at(draw));
        const QList<QRectF> frames =
            inPageUnits(generator.distributeImagesToRect(count, space, 0.9), page->usableSize());

        ASSERT_EQ(frames.size(), count) << "draw " << draw;
        double covered = 0;
        // What the seams may add: a few units along each frame's edges.
        double seams = 0;
        for (int i = 0; i < count; ++i) {
            const QRectF& frame = frames.at(i);
            const QSize photo = area.shapes.at(i % area.shapes.size());
            const double frameAspect = frame.width() / frame.height();
            const double photoAspect = double(photo.width()) / photo.height();
            EXPECT_GE(qMin(frameAspect / photoAspect, photoAspect / frameAspect), LEAST_VISIBLE_SHARE)
                << "draw " << draw << ", photo " << i << ": frame " << frame.width() << " x " << frame.height();
            EXPECT_TRUE(spaceWithSeams.contains(frame)) << "draw " << draw << ", photo " << i;
            for (int j = i + 1; j < count; ++j) {
                const QRectF common = frame.intersected(frames.at(j));
                EXPECT_FALSE(common.width() > SEAM && common.height() > SEAM)
                    << "draw " << draw << ", photos " << i << " and " << j;
            }
            covered += frame.width() * frame.height();
            seams += 2 * (frame.width() + frame.height());
        }
        // Without overlap, frames covering as much as the space tile it.
        const double spaceArea = double(space.width()) * space.height();
        EXPECT_GE(covered, spaceArea) << "draw " << draw;
        EXPECT_LE(covered, spaceWithSeams.width() * spaceWithSeams.height() + seams) << "draw " << draw;
    }
}

INSTANTIATE_TEST_SUITE_P(MixedPhotos, CollageFit,
                         ::testing::Combine(::testing::Values(LANDSCAPE_DOUBLE_PAGE, PORTRAIT_PAGE),
                                            // Forty: larger groups are halved before they are planned.
                                            ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 40)),
                         [](const ::testing::TestParamInfo<std::tuple<FitArea, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "With" +
                                    std::to_string(std::get<1>(info.param)) + "Photos";
                         });
