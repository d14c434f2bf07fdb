/*
 * Checks that the storyboard list and the page canvas fill a photo area with the placeholder
 * colour until its picture is read, then show the photo itself. The fixture empties the
 * process-wide thumbnail cache and puts a red photo on the left page of a double page, so the
 * first drawing finds no picture. Both tests then follow one path: draw and sample a pixel, wait
 * for the cache to be idle, wait for the signal that asks for a new drawing, and sample the same
 * spot again.
 */
#include "KXAreaContent.h"
#include "KXAreaType.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoPlaceholderColour.h"
#include "KXScene.h"
#include "KXSceneListModel.h"
#include "KXThumbnailCache.h"

#include <QGraphicsScene>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Bounds instead of an exact match, since JPEG does not give pure red back exactly. The
// placeholder (221, 232, 243) fails on green and blue, so it can't pass for the photo.
bool isRed(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}
}

// A double page whose only area, filling its left page, shows a red photo
// that is not read yet.
class PhotoPlaceholder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXThumbnailCache::instance()->clear();
        const QString path = myFolder.filePath(QStringLiteral("rot.jpg"));
        QImage red(800, 800, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(path, "JPEG", 90));
        myScene = myModel.addScene();
        KXPage* left = myScene->addPage(2);
        myScene->addPage(2)->setSize({1000, 1000});
        left->setSize({1000, 1000});
        KXAreaAbstract* area = left->addArea(KXAreaTypePhoto);
        area->setRect({0, 0, 1000, 1000});
        setShownContent(area, path);
    }
    void TearDown() override
    {
        // Readings must have ended before the cache is emptied and before the fixture's folder
        // goes with its members, or a late one could still put its picture in.
        KXThumbnailCache::instance()->waitUntilIdle();
        KXThumbnailCache::instance()->clear();
    }

    QTemporaryDir myFolder;
    KXModel myModel;
    KXScene* myScene = nullptr;
};

TEST_F(PhotoPlaceholder, StoryboardDrawsAPlaceholderUntilThePhotoArrivesThenAsksToBeDrawnAgain)
{
    KXSceneListModel list(&myModel);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    const QSize size = KXSceneListModel::THUMBNAIL_SIZE;
    // 2000 × 1000 units into 200 × 80 pixels: the left page from x 20 to 100.
    const QPoint onPhoto(60, 40);
    // At a scale of 0.08 with a margin of 20 pixels, pixel (60, 40) is unit (500, 500), the middle
    // of the photo.
    EXPECT_EQ(list.thumbnail(myScene).toImage().pixelColor(onPhoto), KX_PHOTO_PLACEHOLDER);
    EXPECT_EQ(changed.count(), 0);

    KXThumbnailCache::instance()->waitUntilIdle();
    // The photos that arrived are taken in together a moment later.
    if (changed.isEmpty())
        changed.wait(5000);
    EXPECT_GE(changed.count(), 1);
    const QImage drawn = list.thumbnail(myScene).toImage();
    ASSERT_EQ(drawn.size(), size);
    EXPECT_TRUE(isRed(drawn.pixelColor(onPhoto)));
}

TEST_F(PhotoPlaceholder, CanvasDrawsAPlaceholderUntilThePhotoArrivesThenRepaintsIt)
{
    KXGraphicsPagesView canvas;
    canvas.resize(600, 400);
    canvas.setPageBundle(myScene);
    canvas.show();
    const auto colourOnPhoto = [&canvas] {
        // grab() paints at once, without the event loop, so the first call sees the state before
        // any picture was taken in.
        const QImage shown = canvas.viewport()->grab().toImage();
        return shown.pixelColor(canvas.mapFromScene(QPointF(500, 500)));
    };
    EXPECT_EQ(colourOnPhoto(), KX_PHOTO_PLACEHOLDER);
    EXPECT_TRUE(canvas.showsPlaceholders());

    // QGraphicsScene emits changed from the event loop, so an idle cache alone is not enough: the
    // wait below lets the loop run.
    QSignalSpy repaintAsked(canvas.scene(), &QGraphicsScene::changed);
    KXThumbnailCache::instance()->waitUntilIdle();
    ASSERT_TRUE(repaintAsked.wait(30000));
    EXPECT_TRUE(isRed(colourOnPhoto()));
    EXPECT_FALSE(canvas.showsPlaceholders());
}
