// A book of thousands of photos opened through the program's own path: the
// GUI thread keeps turning its loop while the book is read, built and shown
// and its photos are read, and the product opened is the one saved.
#include "KXApplicationController.h"
#include "KXAreaFoto.h"
#include "KXAreaType.h"
#include "KXGraphicsPagesView.h"
#include "KXModel.h"
#include "KXModelSaver.h"
#include "KXOpenedPhotosCheck.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXTestMainWindow.h"
#include "KXThumbnailCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

namespace {
// 40 double pages of 50 areas make 2000 photo areas. The photo list must be as long as this
// product, because bigBook reads it by position up to index 1999.
const int DOUBLE_PAGES = 40;
const int PHOTOS_PER_PAGE = 50;
const int DISTINCT_PHOTOS = 8;

// Hashes the whole content, so two digests taken at different times tell whether the file changed
// between them. A file that cannot be opened or read gives an empty array instead of a digest.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// Photo files of their own names for every area: each is read on its own.
QStringList photoFiles(const QDir& folder, int count)
{
    QStringList sources;
    for (int i = 0; i < DISTINCT_PHOTOS; ++i) {
        QImage image(320, 240, QImage::Format_RGB32);
        // Hues step by 40 degrees from 0 to 280, which stays within the 0 to 359 that fromHsv
        // accepts and gives each source its own colour.
        image.fill(QColor::fromHsv(i * 40, 200, 200));
        sources << folder.filePath(QStringLiteral("quelle-%1.jpg").arg(i));
        EXPECT_TRUE(image.save(sources.last()));
    }
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << folder.filePath(QStringLiteral("foto-%1.jpg").arg(i));
        // Hard links give thousands of distinct paths while only eight JPEGs are encoded and
        // stored. The sources are used in turn: foto-9.jpg is a link to quelle-1.jpg, as 9 % 8 is
        // 1. Both names lie in the same folder because a hard link cannot cross file systems, and
        // link fails when the new name already exists.
        EXPECT_EQ(::link(QFile::encodeName(sources.at(i % DISTINCT_PHOTOS)).constData(),
                         QFile::encodeName(paths.last()).constData()),
                  0);
    }
    return paths;
}

// Builds the product in memory without touching the photo files; it stores just their paths. The
// list needs at least DOUBLE_PAGES * PHOTOS_PER_PAGE entries.
std::unique_ptr<KXModel> bigBook(const QStringList& photos)
{
    auto book = std::make_unique<KXModel>();
    book->setArticleId(1001);
    book->setTitle(QStringLiteral("Viele Fotos"));
    for (int s = 0; s < DOUBLE_PAGES; ++s) {
        KXPage* page = book->addScene()->addPage(8);
        page->setSize(QSizeF(4200, 2970));
        for (int a = 0; a < PHOTOS_PER_PAGE; ++a) {
            auto* area = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
            // Lays the areas out ten to a row in five rows without overlap. The last one, a = 49,
            // starts at x = 100 + 9 * 400 = 3700 and y = 100 + 4 * 550 = 2300 and ends at 4080 by
            // 2820, inside the page of 4200 by 2970.
            area->setRect(QRectF(100 + (a % 10) * 400, 100 + (a / 10) * 550, 380, 520));
            area->setFoto(KXFoto(photos.at(s * PHOTOS_PER_PAGE + a)));
        }
    }
    return book;
}

class BigBookOpening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXTestMainWindow::build();
        KXPromptScript::reset();
        // The controller is shared by the tests of the process, so a product left by an earlier
        // one must not count as unsaved work when this test opens its book.
        if (KXModel* before = KXPhotoFunController::instance()->model())
            before->setModified(false);
        KXThumbnailCache::instance()->clear();
    }
    void TearDown() override
    {
        // Background readers may still hold paths into the temporary folder. TearDown runs before
        // the fixture's members are destroyed, so waiting here lets them finish while the files
        // still exist.
        KXOpenedPhotosCheck::instance()->waitUntilDone();
        KXThumbnailCache::instance()->waitUntilIdle();
        if (KXModel* left = KXPhotoFunController::instance()->model())
            left->setModified(false);
        KXPromptScript::reset();
    }

    QTemporaryDir dir;
};

TEST_F(BigBookOpening, TheWindowTurnsWhileItOpensAndTheBookOpenedIsTheBookSaved)
{
    const QStringList photos = photoFiles(QDir(dir.path()), DOUBLE_PAGES * PHOTOS_PER_PAGE);
    // Kept alive to the end of the test, since the opened product is compared with it.
    const std::unique_ptr<KXModel> saved = bigBook(photos);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("viele-fotos.vbk"));
    ASSERT_TRUE(KXModelSaver::save(*saved, path));
    const QByteArray file = fileDigest(path);

    // Turns of the GUI thread's loop while the book opens.
    int ticks = 0;
    // A timer fires only when the event loop runs, so the tick count measures how often the loop
    // turned during the load call below.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(5);
    ASSERT_TRUE(KXApplicationController::instance()->loadProjectFromFile(QFileInfo(path), KXModelLoadNormal));
    // Copied at once, because the ticker goes on counting during the waiting loop further down.
    const int ticksWhileOpening = ticks;
    KXModel* opened = KXPhotoFunController::instance()->model();
    ASSERT_TRUE(opened);
    // The photos of the double page shown and the storyboard arrive while
    // the loop turns on.
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    ASSERT_TRUE(canvas);
    QElapsedTimer waiting;
    waiting.start();
    do {
        // Grabbing the viewport forces a paint even when no window system asks for one. Painting
        // and event handling alternate until the canvas has no placeholders and the thumbnail
        // cache is idle, or until 60 seconds are over.
        canvas->viewport()->grab();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    } while ((canvas->showsPlaceholders() || !KXThumbnailCache::instance()->isIdle()) && waiting.elapsed() < 60000);
    ticker.stop();

    EXPECT_GE(ticksWhileOpening, 2) << "the loop stood still while the book opened";
    EXPECT_FALSE(canvas->showsPlaceholders());
    EXPECT_EQ(opened->scenes().size(), DOUBLE_PAGES);
    EXPECT_EQ(opened->fotos(KXAreaTypePhoto).size(), DOUBLE_PAGES * PHOTOS_PER_PAGE);
    // Comparing the serialised documents covers whatever the saver writes, beyond the two counts
    // above.
    EXPECT_EQ(KXModelSaver::toDocument(*opened).toByteArray(), KXModelSaver::toDocument(*saved).toByteArray());
    EXPECT_FALSE(opened->isModified());
    EXPECT_EQ(fileDigest(path), file) << "opening wrote to the file";
}
}
