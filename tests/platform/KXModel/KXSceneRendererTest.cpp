#include "KXAreaAbstract.h"
#include "KXAreaBackground.h"
#include "KXFoto.h"
#include "KXAreaContent.h"
#include "KXAreaFotoAbstract.h"
#include "KXAreaMaskable.h"
#include "KXDecorationRegistry.h"
#include "KXAreaType.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXSceneListModel.h"
#include "KXSceneRenderer.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct CoverCase
{
    QSizeF image;
    QSizeF frame;
    QRectF source;
};
}

class CoverSource : public ::testing::TestWithParam<CoverCase>
{
};

TEST_P(CoverSource, CutsWhatSticksOutOfTheFrameEvenlyOnBothSides)
{
    EXPECT_EQ(KXSceneRenderer::coverSource(GetParam().image, GetParam().frame), GetParam().source);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverSource,
                         ::testing::Values(CoverCase{{400, 300}, {100, 100}, {50, 0, 300, 300}},
                                           CoverCase{{300, 400}, {200, 100}, {0, 125, 300, 150}},
                                           CoverCase{{400, 200}, {40, 20}, {0, 0, 400, 200}},
                                           CoverCase{{400, 200}, {0, 20}, {0, 0, 400, 200}}));

TEST(SceneRenderer, DrawsPagesWhiteAndPhotosInTheirAreasAndLeavesTheRestTransparent)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("red.png"));
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(photo));

    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* left = scene->addPage(2);
    KXPage* right = scene->addPage(2);
    left->setSize({1000, 1000});
    right->setSize({1000, 1000});
    KXAreaAbstract* area = right->addArea(KXAreaTypePhoto);
    area->setRect({100, 100, 400, 400});
    setShownContent(area, photo);

    // 2000 × 1000 units into 400 × 300 pixels: scale 0.2, 50 pixels above and below.
    const QImage image = KXSceneRenderer::renderIntoImage(scene, {400, 300});
    ASSERT_EQ(image.size(), QSize(400, 300));
    EXPECT_EQ(qAlpha(image.pixel(200, 10)), 0);
    EXPECT_EQ(QColor(image.pixel(100, 150)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(200 + 60, 50 + 60)), QColor(Qt::red));

    const QImage page = KXSceneRenderer::renderPageIntoImage(right, {100, 100});
    EXPECT_EQ(QColor(page.pixel(30, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(page.pixel(80, 80)), QColor(Qt::white));
}

struct TurnCase
{
    int rotation;
    QPoint red;
    QPoint blue;
};

class TurnedPhoto : public ::testing::TestWithParam<TurnCase>
{
};

// A photo red on its left half and blue on its right, in a square frame
// (pixels 20 to 100 of the page's picture), turned within it.
TEST_P(TurnedPhoto, IsDrawnTurnedInItsFrame)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("halves.png"));
    QImage halves(64, 48, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 32; ++x)
            halves.setPixel(x, y, QColor(Qt::red).rgb());
    ASSERT_TRUE(halves.save(photo));
    KXModel model;
    KXPage* page = model.addScene()->addPage(2);
    page->setSize({1000, 1000});
    KXAreaAbstract* area = page->addArea(KXAreaTypePhoto);
    area->setRect({100, 100, 400, 400});
    setShownContent(area, photo);
    qobject_cast<KXAreaFotoAbstract*>(area)->setContentRotation(GetParam().rotation);

    const QImage image = KXSceneRenderer::renderPageIntoImage(page, {200, 200});
    EXPECT_EQ(QColor(image.pixel(GetParam().red)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(GetParam().blue)), QColor(Qt::blue));
}

// Turned to the right (clockwise), the photo's left edge comes to the top.
INSTANTIATE_TEST_SUITE_P(Quarters, TurnedPhoto,
                         ::testing::Values(TurnCase{0, {40, 60}, {80, 60}}, TurnCase{90, {60, 40}, {60, 80}},
                                           TurnCase{180, {80, 60}, {40, 60}}, TurnCase{270, {60, 80}, {60, 40}}));

TEST(SceneRenderer, StoryboardThumbnailsFollowChangesOfTheProduct)
{
    KXModel model;
    KXScene* scene = model.addScene();
    scene->addPage(2)->setSize({1000, 1000});
    KXSceneListModel list(&model);
    const QImage before = list.thumbnail(scene).toImage();
    KXAreaAbstract* area = scene->leftPage()->addArea(KXAreaTypeText);
    area->setRect({0, 0, 1000, 1000});
    setShownContent(area, QStringLiteral("Urlaub"));
    EXPECT_EQ(list.thumbnail(scene).toImage(), before);
    model.setModified(true);
    EXPECT_NE(list.thumbnail(scene).toImage(), before);
}

namespace {
struct PhotoBackgroundCase
{
    const char* name;
    int position;
    // What lies a quarter into each page and three quarters into it.
    QColor leftPage[2];
    QColor rightPage[2];
};

class PhotoBackground : public ::testing::TestWithParam<PhotoBackgroundCase>
{
};
}

// A photo set as background fills its page; one set over the double page
// lies over both pages as one picture, each page showing its own half.
TEST_P(PhotoBackground, FillsThePageOrSpansTheDoublePage)
{
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("red-blue.png"));
    QImage halves(200, 100, QImage::Format_RGB32);
    halves.fill(Qt::red);
    for (int y = 0; y < 100; ++y)
        for (int x = 100; x < 200; ++x)
            halves.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(halves.save(photo));

    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* left = scene->addPage(2);
    KXPage* right = scene->addPage(2);
    left->setSize({1000, 1000});
    right->setSize({1000, 1000});
    for (KXPage* page : scene->pages())
        page->backgroundArea()->setFoto(KXFoto(photo), GetParam().position);

    // 2000 × 1000 units into 400 × 200 pixels: each page 200 × 200.
    const QImage image = KXSceneRenderer::renderIntoImage(scene, {400, 200});
    EXPECT_EQ(QColor(image.pixel(50, 100)), GetParam().leftPage[0]);
    EXPECT_EQ(QColor(image.pixel(150, 100)), GetParam().leftPage[1]);
    EXPECT_EQ(QColor(image.pixel(250, 100)), GetParam().rightPage[0]);
    EXPECT_EQ(QColor(image.pixel(350, 100)), GetParam().rightPage[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PhotoBackground,
    ::testing::Values(PhotoBackgroundCase{"DoublePage", 8, {Qt::red, Qt::red}, {Qt::blue, Qt::blue}},
                      // Each page shows the square from the picture's middle.
                      PhotoBackgroundCase{"EachPage", 1, {Qt::red, Qt::blue}, {Qt::red, Qt::blue}}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
struct MaskCase
{
    const char* name;
    // A bundled mask, none when empty.
    QString mask;
    QColor corner;
};
}

class MaskedPhoto : public ::testing::TestWithParam<MaskCase>
{
};

// A red photo filling an area of 400 x 400 on a page of 1000 x 1000, drawn
// at 1:5; near the area's corner a heart leaves the page white, a frame
// lies over the photo; in the middle the photo shows either way.
TEST_P(MaskedPhoto, ShowsThePhotoThroughItsMask)
{
    KXDecorationRegistry::instance()->init();
    QTemporaryDir folder;
    const QString photo = folder.filePath(QStringLiteral("red.png"));
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(photo));
    KXModel model;
    KXPage* page = model.addScene()->addPage(2);
    page->setSize({1000, 1000});
    auto* area = qobject_cast<KXAreaMaskable*>(page->addArea(KXAreaTypePhoto));
    area->setRect({100, 100, 400, 400});
    setShownContent(area, photo);
    if (!GetParam().mask.isEmpty())
        area->setMask(KXDesignElementID(GetParam().mask));

    const QImage image = KXSceneRenderer::renderPageIntoImage(page, {200, 200});

    EXPECT_EQ(QColor(image.pixel(60, 60)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(22, 22)), GetParam().corner);
}

INSTANTIATE_TEST_SUITE_P(Masks, MaskedPhoto,
                         ::testing::Values(MaskCase{"None", QString(), QColor(Qt::red)},
                                           MaskCase{"HeartCutsTheCorners", QStringLiteral("227002"), QColor(Qt::white)},
                                           MaskCase{"FrameLiesOver", QStringLiteral("227003"), QColor(0x6b, 0x4f, 0x2a)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A legacy map behind the whole double page belongs to its left page and
// shows on the right page too, in the storyboard's picture and in the
// right page's own.
TEST(SceneRenderer, ALegacyMapBehindTheDoublePageShowsOnBothPages)
{
    KXModel model;
    KXScene* scene = model.addScene();
    KXPage* left = scene->addPage(2);
    KXPage* right = scene->addPage(4);
    left->setSize({1000, 1000});
    right->setSize({1000, 1000});
    KXAreaAbstract* map = left->addArea(KXAreaTypeLegacyMapBackground);
    map->setRect({0, 0, 2000, 1000});

    const QImage both = KXSceneRenderer::renderIntoImage(scene, {400, 200});
    const QImage alone = KXSceneRenderer::renderPageIntoImage(right, {100, 100});

    const QColor onTheLeft(both.pixel(100, 100));
    EXPECT_NE(onTheLeft, QColor(Qt::white));
    EXPECT_EQ(QColor(both.pixel(300, 100)), onTheLeft);
    EXPECT_EQ(QColor(alone.pixel(50, 50)), onTheLeft);
}
