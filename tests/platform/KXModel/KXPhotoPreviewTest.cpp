/*
 * Checks what the canvas shows for a photo before its sharp picture has been read. A photo area
 * may show a smaller picture already known, from the shared store or from memory, but only while
 * the file is unchanged; otherwise it shows the placeholder colour. Each case first leaves such a
 * picture, then perhaps rewrites the file, and only then opens the canvas, since the order decides
 * whether the picture is out of date. A page background is tested apart: it leaves the page white
 * until it arrives.
 */
#include "KXAreaBackground.h"
#include "KXAreaContent.h"
#include "KXFoto.h"
#include "KXAreaType.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoPlaceholderColour.h"
#include "KXScene.h"
#include "KXSharedThumbnails.h"
#include "KXThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Less than 40 off in each channel allows for JPEG and scaling. Pure red, green and blue differ by
// 255 in two channels, so none is taken for another, and the placeholder's green of 232 keeps it
// from passing as red.
bool looksLike(const QColor& shown, const QColor& colour)
{
    return qAbs(shown.red() - colour.red()) < 40 && qAbs(shown.green() - colour.green()) < 40
           && qAbs(shown.blue() - colour.blue()) < 40;
}

QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Where a picture of the photo comes from before its sharp one is read.
enum class Seen { InTheSharedStore, InMemoryAtAnotherSize };

struct PreviewCase
{
    const char* name;
    Seen seen;
    // Whether the file is rewritten after the smaller picture of it was kept, which makes that
    // picture out of date.
    bool photoChangedSince;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PreviewCase. Failures then show the case's name instead of its bytes.
void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }
}

// A photo filling the left page of a double page shown in a frame bigger
// than the largest shared preview (600 × 450 pixels), seen before.
class PhotoPreview : public ::testing::TestWithParam<PreviewCase>
{
protected:
    void SetUp() override
    {
        KXThumbnailCache::instance()->clear();
        myPath = myFolder.filePath(QStringLiteral("urlaub.jpg"));
        writePhoto(Qt::red);
        myScene = myModel.addScene();
        for (int side = 0; side < 2; ++side)
            myScene->addPage(2)->setSize({3600, 2700});
        KXAreaAbstract* area = myScene->pages().first()->addArea(KXAreaTypePhoto);
        area->setRect({0, 0, 3600, 2700});
        setShownContent(area, myPath);
    }
    void TearDown() override
    {
        // Waiting comes first because a finished reading also leaves a preview in the shared
        // store: one still running could write there after the folder has been removed.
        KXThumbnailCache::instance()->waitUntilIdle();
        KXThumbnailCache::instance()->clear();
        QDir(KXSharedThumbnails::root()).removeRecursively();
    }
    // 1600 × 1200 has the 4:3 shape of the 3600 × 2700 area and more pixels than the largest
    // shared preview. A failed ASSERT in here ends only this method, not the test that called it.
    void writePhoto(const QColor& colour) { ASSERT_TRUE(filled({1600, 1200}, colour).save(myPath, "JPEG", 90)); }
    // A rewrite within the same second must count as a change too; ten
    // seconds later leaves no doubt.
    void rewritePhoto(const QColor& colour)
    {
        // Taken before the rewrite, which sets a new time itself.
        const QDateTime before = QFileInfo(myPath).lastModified();
        writePhoto(colour);
        QFile file(myPath);
        // setFileTime needs an open file, and ReadWrite opens it without cutting off the picture
        // just written.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(before.addSecs(10), QFileDevice::FileModificationTime));
    }

    QTemporaryDir myFolder;
    QString myPath;
    KXModel myModel;
    KXScene* myScene = nullptr;
};

TEST_P(PhotoPreview, TheFrameShowsACurrentPreviewAtOnceThenTheSharpPicture)
{
    const PreviewCase c = GetParam();
    KXThumbnailCache* cache = KXThumbnailCache::instance();
    // The preview's own colour, where it is not the photo's.
    QColor preview = Qt::red;
    if (c.seen == Seen::InTheSharedStore) {
        // Green is never the photo's own colour, so seeing it proves that the picture came from
        // the store and not from a quick reading of the file.
        preview = Qt::green;
        ASSERT_TRUE(KXSharedThumbnails::store(myPath, filled({512, 384}, preview)));
    } else {
        // Asking for 128 × 96 pixels leaves a small picture in memory. It is as red as the photo,
        // so in this case only showsPlaceholders() tells the preview from the sharp picture.
        ASSERT_FALSE(cache->thumbnail(myPath, {128, 96}).isNull());
    }
    QColor photo = Qt::red;
    if (c.photoChangedSince) {
        photo = Qt::blue;
        rewritePhoto(photo);
    }

    KXGraphicsPagesView canvas;
    canvas.resize(1400, 600);
    canvas.setPageBundle(myScene);
    canvas.show();
    const auto shownOnPhoto = [&canvas] {
        // The centre of the left page, mapped at each call, so the canvas's zoom and position
        // don't matter.
        return canvas.viewport()->grab().toImage().pixelColor(canvas.mapFromScene(QPointF(1800, 1350)));
    };
    const QColor first = shownOnPhoto();
    EXPECT_TRUE(canvas.showsPlaceholders()) << "the sharp picture is still to come";
    // The two questions differ: showsPlaceholders() holds as long as the sharp picture is still to
    // come, waitsForPictures() only where there is not even a preview to show.
    if (c.photoChangedSince) {
        EXPECT_EQ(first, KX_PHOTO_PLACEHOLDER) << "no picture of the photo as it was";
        EXPECT_TRUE(canvas.waitsForPictures());
    } else {
        EXPECT_TRUE(looksLike(first, preview));
        EXPECT_FALSE(canvas.waitsForPictures());
    }

    cache->waitUntilIdle();
    EXPECT_TRUE(looksLike(shownOnPhoto(), photo));
    EXPECT_FALSE(canvas.showsPlaceholders());
    EXPECT_TRUE(KXSharedThumbnails::isStored(myPath, KXSharedThumbnails::LARGEST_SIDE))
        << "the sharp picture leaves a preview for next time";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PhotoPreview,
    ::testing::Values(PreviewCase{"shared preview, photo unchanged", Seen::InTheSharedStore, false},
                      PreviewCase{"shared preview, photo changed since", Seen::InTheSharedStore, true},
                      PreviewCase{"smaller picture in memory, photo unchanged", Seen::InMemoryAtAnotherSize, false},
                      PreviewCase{"smaller picture in memory, photo changed since", Seen::InMemoryAtAnotherSize,
                                  true}));

// A photo set as a page's background is a page-sized decode: the canvas
// shows the page without it until it has been read in the background.
TEST(PhotoBackgroundOnCanvas, IsReadInTheBackgroundAndDrawnWhenItArrives)
{
    // No fixture tidies up here, so the test empties the shared cache itself, before and after.
    KXThumbnailCache* cache = KXThumbnailCache::instance();
    cache->clear();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rot.jpg"));
    ASSERT_TRUE(filled({800, 800}, Qt::red).save(path, "JPEG", 90));
    KXModel model;
    KXScene* scene = model.addScene();
    for (int side = 0; side < 2; ++side)
        scene->addPage(2)->setSize({1000, 1000});
    scene->pages().first()->backgroundArea()->setFoto(KXFoto(path), 1);

    KXGraphicsPagesView canvas;
    canvas.resize(600, 400);
    canvas.setPageBundle(scene);
    canvas.show();
    const auto shownOnPage = [&canvas] {
        return canvas.viewport()->grab().toImage().pixelColor(canvas.mapFromScene(QPointF(500, 500)));
    };
    // White, not KX_PHOTO_PLACEHOLDER: a background still to come leaves the bare page.
    EXPECT_EQ(shownOnPage(), QColor(Qt::white));
    cache->waitUntilIdle();
    EXPECT_TRUE(looksLike(shownOnPage(), Qt::red));
    cache->clear();
}
