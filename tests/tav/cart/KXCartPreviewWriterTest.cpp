/*
 * Hands books to the shared preview writer and judges the outcome by the image file left on disk.
 * Each test saves a one-colour photo in a temporary folder, requests a preview of the book around
 * it, and then lets the event loop run or asks the writer to finish. Thumbnail cache and writer
 * outlive a single test, so the cache is emptied beforehand and open requests are finished or
 * cancelled by the end.
 */
#include "KXAreaFotoAbstract.h"
#include "KXCartPreviewWriter.h"
#include "KXFoto.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXCartFixture.h"
#include "KXModelFactory.h"
#include "KXScene.h"
#include "KXThumbnailCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

// A book whose first inner double page holds one photo of a single colour,
// previews written into a folder of the test.
class CartPreviewWriter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Nothing read before: the photos are read in the background anew.
        KXThumbnailCache::instance()->waitUntilIdle();
        KXThumbnailCache::instance()->clear();
    }

    std::shared_ptr<KXModel> book(const QColor& colour, const QString& name)
    {
        QImage photo(600, 400, QImage::Format_RGB32);
        photo.fill(colour);
        const QString path = QDir(folder.path()).filePath(name);
        // PNG keeps the colour exactly, which the comparison in shows() relies on; save() picks
        // the format from the suffix of the name.
        photo.save(path);
        std::shared_ptr<KXModel> model(KXModelFactory::createEmptyModel(KXArticle::createFromArticleId(1001)));
        model->addScene()->addPage(1);
        auto* area = qobject_cast<KXAreaFotoAbstract*>(model->addScene()->addPage(2)->addArea(KXAreaTypePhoto));
        area->setRect(QRectF(100, 100, 800, 600));
        area->setFoto(KXFoto(path));
        return model;
    }

    QString preview() const { return QDir(folder.path()).filePath(QStringLiteral("X.png")); }

    static bool shows(const QString& file, const QColor& colour)
    {
        // A missing file gives a null image, whose size fails the check, so false can mean no file
        // as well as a wrong colour. Taking every second pixel both ways still samples 370 x 247
        // points, and one exact match is enough.
        const QImage image(file);
        if (image.size() != QSize(740, 493))
            return false;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }

    static void letThePhotosArrive()
    {
        KXThumbnailCache::instance()->waitUntilIdle();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    KXCartFixture cart;
    QTemporaryDir folder;
    KXCartPreviewWriter* writer = KXCartPreviewWriter::instance();
};

TEST_F(CartPreviewWriter, AskedBeforeItsPhotosAreReadItIsWrittenWithThemOnceTheyAre)
{
    const std::shared_ptr<KXModel> product = book(Qt::darkCyan, QStringLiteral("a.png"));
    writer->write(product, preview());
    EXPECT_FALSE(QFile::exists(preview())) << "the hand-over does not wait for the photos";
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(preview()), 10000);
    // The file can exist before it is complete, so finish() comes before the pixels are read.
    writer->finish(preview());
    EXPECT_TRUE(shows(preview(), Qt::darkCyan));
}

TEST_F(CartPreviewWriter, FinishingWritesItAtOnceWithItsPhotos)
{
    const std::shared_ptr<KXModel> product = book(Qt::darkCyan, QStringLiteral("a.png"));
    writer->write(product, preview());
    // No event loop has run since write(), so finish() itself has to see to the photo.
    writer->finish(preview());
    EXPECT_TRUE(shows(preview(), Qt::darkCyan));
}

TEST_F(CartPreviewWriter, TheLatestRequestForAFileIsTheOneThatStays)
{
    const std::shared_ptr<KXModel> first = book(Qt::darkCyan, QStringLiteral("a.png"));
    const std::shared_ptr<KXModel> second = book(Qt::darkMagenta, QStringLiteral("b.png"));
    writer->write(first, preview());
    writer->write(second, preview());
    letThePhotosArrive();
    writer->finishAll();
    EXPECT_TRUE(shows(preview(), Qt::darkMagenta));
    EXPECT_FALSE(shows(preview(), Qt::darkCyan));
}

TEST_F(CartPreviewWriter, ARemovedPreviewDoesNotComeBackWhenItsPhotosArrive)
{
    const std::shared_ptr<KXModel> product = book(Qt::darkCyan, QStringLiteral("a.png"));
    writer->write(product, preview());
    writer->remove(preview());
    letThePhotosArrive();
    writer->finishAll();
    EXPECT_FALSE(QFile::exists(preview()));

    // Nor when it was already on its way to the disk.
    writer->write(product, preview());
    // This leaves a finished file, so the remove() below has to delete it as well as cancel the
    // newer request.
    writer->finish(preview());
    writer->write(product, preview());
    writer->remove(preview());
    letThePhotosArrive();
    writer->finishAll();
    EXPECT_FALSE(QFile::exists(preview()));
}

TEST_F(CartPreviewWriter, AProductGoneBeforeItsPreviewWasDrawnLeavesNoFile)
{
    std::shared_ptr<KXModel> product = book(Qt::darkCyan, QStringLiteral("a.png"));
    writer->write(product, preview());
    // Drops the only reference the test holds; the writer is expected not to keep the product
    // alive for its preview.
    product.reset();
    letThePhotosArrive();
    writer->finishAll();
    EXPECT_FALSE(QFile::exists(preview()));
}
