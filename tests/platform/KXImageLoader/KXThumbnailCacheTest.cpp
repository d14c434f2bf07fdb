#include "KXThumbnailCache.h"
#include "KXExifPhotos.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {
// Pictures arrive in a moment; the limit only keeps a broken build from hanging.
const int DELIVERY_LIMIT_MS = 30000;
}

class ThumbnailCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pictures kept from an earlier test would answer requests that are meant to start a read.
        cache()->clear();
        myDefaultBound = cache()->maxBytes();
    }
    void TearDown() override
    {
        // Waiting comes first: a read still running could otherwise deliver after the cache was
        // emptied, and the folder with its photos is deleted as soon as the fixture goes.
        cache()->waitUntilIdle();
        cache()->clear();
        cache()->setMaxBytes(myDefaultBound);
    }
    static KXThumbnailCache* cache() { return KXThumbnailCache::instance(); }
    // A photo file of the size, in its own colour.
    QString photo(const QString& name, const QSize& size, const QColor& colour = Qt::red)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = myFolder.filePath(name);
        // EXPECT and not ASSERT, because the fatal macros return without a value and so do not
        // compile in a function that returns one.
        EXPECT_TRUE(image.save(path, "JPEG", 90));
        return path;
    }

    QTemporaryDir myFolder;
    qint64 myDefaultBound = 0;
};

TEST_F(ThumbnailCache, KeepsNoMoreBytesThanItsBoundAndLetsTheLeastRecentlyUsedGo)
{
    // 256 × 192 pixels of four bytes: 192 KB a picture, three fit.
    cache()->setMaxBytes(3 * 192 * 1024 + 1024);
    // The bound is 590,848 bytes and a picture takes 196,608. Three make 589,824; a fourth would
    // make 786,432, so from then on each new picture pushes out the oldest. After five, the first
    // two are gone and the last three remain, which is also why the final byte count may not be
    // lower than three pictures.
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << photo(QStringLiteral("bild%1.jpg").arg(i), {256, 192});
        ASSERT_FALSE(cache()->thumbnail(paths.last()).isNull());
        EXPECT_LE(cache()->cachedBytes(), cache()->maxBytes());
    }
    EXPECT_FALSE(cache()->contains(paths.first(), QSize()));
    EXPECT_TRUE(cache()->contains(paths.last(), QSize()));
    EXPECT_GE(cache()->cachedBytes(), 3 * 192 * 1024);
}

namespace {
// A photo's stored size, the frame it is shown in, and the size the cache should read. The aspect
// ratio is kept and the frame covered: 2048 × 1536 in a 192 × 192 frame is scaled by 192/1536,
// giving 256 × 192. The longest side is capped at 640, so a 1600 × 1200 frame yields 640 × 480.
struct ShownSizeCase
{
    QSize file;
    QSize frame;
    QSize read;
};
}

class ReadAtShownSize : public ThumbnailCache, public ::testing::WithParamInterface<ShownSizeCase>
{
};

TEST_P(ReadAtShownSize, ReadsThePhotoJustBigEnoughToCoverItsFrame)
{
    const QString path = photo(QStringLiteral("gross.jpg"), GetParam().file);
    EXPECT_EQ(cache()->thumbnail(path, GetParam().frame).size(), GetParam().read);
    // Read in the background, it has the same size.
    cache()->clear();
    // The first request finds an empty cache and merely starts the read; the second, after the
    // wait, picks up the result.
    cache()->requestThumbnail(path, GetParam().frame);
    cache()->waitUntilIdle();
    EXPECT_EQ(cache()->requestThumbnail(path, GetParam().frame).size(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadAtShownSize,
    ::testing::Values(ShownSizeCase{{2048, 1536}, {256, 192}, {256, 192}},
                      ShownSizeCase{{1536, 2048}, {192, 256}, {192, 256}},
                      // A square frame is covered by the photo's shorter side.
                      ShownSizeCase{{2048, 1536}, {192, 192}, {256, 192}},
                      // Never beyond the longest side kept, nor beyond the photo itself.
                      ShownSizeCase{{2048, 1536}, {1600, 1200}, {640, 480}},
                      ShownSizeCase{{320, 240}, {1024, 768}, {320, 240}},
                      // Without a frame: the longest side kept.
                      ShownSizeCase{{2048, 1536}, QSize(), {640, 480}}));

namespace {
struct OrientationCase
{
    const char* name;
    // The Exif orientation value as text, the form in which writeExif takes it.
    const char* orientation;
    // The frame as seen on screen, so its sides are swapped for the orientations that turn the
    // photo by a quarter.
    QSize frame;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const OrientationCase& c, std::ostream* os)
{
    *os << c.name;
}

// Quarters in four colours, so that a turn, a mirror or a cut shows.
const QColor QUARTERS[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

int largestChannelDifference(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}
}

class ReadTurned : public ThumbnailCache, public ::testing::WithParamInterface<OrientationCase>
{
};

TEST_P(ReadTurned, ASmallReadShowsWhatTheFullReadShows)
{
    QImage quarters(QSize(1600, 1200), QImage::Format_RGB32);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&quarters);
        // The remainder picks the column and the quotient the row: i = 2 gives x = 0, y = 600, the
        // lower left quarter in blue.
        for (int i = 0; i < 4; ++i)
            painter.fillRect(QRect((i % 2) * 800, (i / 2) * 600, 800, 600), QUARTERS[i]);
    }
    const QString path = myFolder.filePath(QStringLiteral("gedreht.jpg"));
    ASSERT_TRUE(quarters.save(path, "JPEG", 95));
    KXExifPhotos::writeExif(path, "Exif.Image.Orientation", GetParam().orientation);
    QImageReader reader(path);
    // Qt's reader ignores the orientation unless told otherwise, and the full read has to be the
    // turned picture to serve as the reference.
    reader.setAutoTransform(true);
    const QImage full = reader.read();
    ASSERT_FALSE(full.isNull());

    const QImage small = cache()->thumbnail(path, GetParam().frame);

    ASSERT_FALSE(small.isNull());
    // Proves that a reduced picture was read; the two checks after it make sure it still covers
    // the frame. For the 256 × 128 frame over a photo shown as 1200 × 1600, the width decides, and
    // the height comes to about 341.
    EXPECT_LT(small.width(), full.width());
    EXPECT_GE(small.width(), GetParam().frame.width());
    EXPECT_GE(small.height(), GetParam().frame.height());
    // The tolerance leaves room for sides rounded to whole pixels.
    EXPECT_NEAR(qreal(small.width()) / small.height(), qreal(full.width()) / full.height(), 0.02);
    const QImage reference = full.scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The centres of the four quarters, far from the borders where scaling blends neighbouring
    // colours. The allowed difference of 24 absorbs JPEG and scaling losses but not a swapped
    // quarter.
    for (const QPointF& at : {QPointF(0.25, 0.25), QPointF(0.75, 0.25), QPointF(0.25, 0.75), QPointF(0.75, 0.75)}) {
        const QPoint pixel(int(at.x() * small.width()), int(at.y() * small.height()));
        EXPECT_LE(largestChannelDifference(small.pixelColor(pixel), reference.pixelColor(pixel)), 24)
            << pixel.x() << "," << pixel.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTurned,
    ::testing::Values(OrientationCase{"Upright", "1", {256, 192}},
                      OrientationCase{"UpsideDown", "3", {256, 192}},
                      OrientationCase{"TurnedRight", "6", {192, 256}},
                      OrientationCase{"TurnedLeft", "8", {192, 256}},
                      OrientationCase{"MirroredAndTurned", "5", {192, 256}},
                      // A landscape frame over a photo shown upright.
                      OrientationCase{"TurnedIntoAWideFrame", "6", {256, 128}}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) { return std::string(info.param.name); });

TEST_F(ThumbnailCache, AskedInTheBackgroundAnswersAtOnceAndAnnouncesThePictureOnTheGuiThread)
{
    const QString path = photo(QStringLiteral("bild.jpg"), {1024, 768});
    QThread* announcedOn = nullptr;
    QObject receiver;
    // A direct connection runs the lambda on the thread that emits, which is what the test wants
    // to know; a queued one would always report the receiver's thread. The receiver also ends the
    // connection when the test returns, so the long-lived cache does not keep a reference to a
    // dead local.
    QObject::connect(cache(), &KXThumbnailCache::thumbnailReady, &receiver,
                     [&](const QString&) { announcedOn = QThread::currentThread(); }, Qt::DirectConnection);
    QSignalSpy ready(cache(), &KXThumbnailCache::thumbnailReady);

    bool pending = false;
    EXPECT_TRUE(cache()->requestThumbnail(path, {128, 96}, &pending).isNull());
    EXPECT_TRUE(pending);
    EXPECT_FALSE(cache()->isIdle());
    // Waiting here runs an event loop, through which the finished read can reach the GUI thread.
    ASSERT_TRUE(ready.wait(DELIVERY_LIMIT_MS));

    EXPECT_EQ(ready.takeFirst().value(0).toString(), path);
    EXPECT_EQ(announcedOn, QCoreApplication::instance()->thread());
    EXPECT_TRUE(cache()->isIdle());
    const QImage image = cache()->requestThumbnail(path, {128, 96}, &pending);
    EXPECT_FALSE(pending);
    EXPECT_GT(image.pixelColor(10, 10).red(), 240);
}

TEST_F(ThumbnailCache, APictureKeptForAnotherFrameStandsInWhileTheRightSizeIsRead)
{
    const QString path = photo(QStringLiteral("bild.jpg"), {1024, 768});
    const QImage small = cache()->thumbnail(path, {64, 48});
    bool pending = false;
    // The 64 × 48 picture comes back unchanged for the larger frame, while the pending flag says
    // that a better one is on its way.
    EXPECT_EQ(cache()->requestThumbnail(path, {512, 384}, &pending), small);
    EXPECT_TRUE(pending);
    cache()->waitUntilIdle();
    EXPECT_EQ(cache()->requestThumbnail(path, {512, 384}, &pending).size(), QSize(512, 384));
    EXPECT_FALSE(pending);
}

TEST_F(ThumbnailCache, AnUnreadableFileIsAnsweredWithoutAPictureAndNotReadAgain)
{
    const QString path = myFolder.filePath(QStringLiteral("kaputt.jpg"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein Bild");
    broken.close();
    QSignalSpy ready(cache(), &KXThumbnailCache::thumbnailReady);
    cache()->requestThumbnail(path, {128, 96});
    cache()->waitUntilIdle();
    // A failed read is announced too, once, so that whoever waits for the picture learns that the
    // wait is over.
    EXPECT_EQ(ready.count(), 1);
    // Starts as true so that the call has to clear it. A null picture with nothing pending means
    // the failure is remembered and no new read was started.
    bool pending = true;
    EXPECT_TRUE(cache()->requestThumbnail(path, {128, 96}, &pending).isNull());
    EXPECT_FALSE(pending);
    EXPECT_TRUE(cache()->isIdle());
}

// Before the program ends: nothing is read any more, nothing announced.
TEST_F(ThumbnailCache, StoppedReadersLeaveNothingPendingAndAnnounceNothing)
{
    QStringList paths;
    for (int i = 0; i < 40; ++i)
        paths << photo(QStringLiteral("bild%1.jpg").arg(i), {1024, 768});
    QSignalSpy ready(cache(), &KXThumbnailCache::thumbnailReady);
    for (const QString& path : paths)
        cache()->requestThumbnail(path, {256, 192});

    cache()->stopReading();

    EXPECT_TRUE(cache()->isIdle());
    // Gives an announcement already queued for this thread its chance to arrive; without this the
    // count of zero would prove little.
    QCoreApplication::processEvents();
    EXPECT_EQ(ready.count(), 0);
    EXPECT_FALSE(cache()->contains(paths.last(), {256, 192}));
}

// Pictures asked for later (the storyboard's) take half the readers at
// most, the others stay free for shown ones (the canvas's); those held back
// meanwhile are all read in the end, and nothing stays pending.
TEST_F(ThumbnailCache, PicturesForLaterHeldBackForShownOnesAreAllReadInTheEnd)
{
    QStringList paths;
    for (int i = 0; i < 24; ++i)
        paths << photo(QStringLiteral("bild%1.jpg").arg(i), {1024, 768}, QColor::fromHsv(i * 15, 200, 200));
    QSignalSpy ready(cache(), &KXThumbnailCache::thumbnailReady);
    for (const QString& path : paths)
        cache()->requestThumbnail(path, {64, 48}, nullptr, KXThumbnailCache::Urgency::Later);
    // The first four photos are asked for again, in a bigger frame and with the default urgency,
    // while the small ones may still be waiting.
    for (int i = 0; i < 4; ++i)
        cache()->requestThumbnail(paths.at(i), {256, 192});

    cache()->waitUntilIdle();

    EXPECT_TRUE(cache()->isIdle());
    // Each size is a read of its own with its own announcement: 24 small ones and 4 large ones
    // make 28.
    EXPECT_EQ(ready.count(), paths.size() + 4);
    for (const QString& path : paths)
        EXPECT_TRUE(cache()->contains(path, {64, 48})) << qPrintable(path);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(cache()->contains(paths.at(i), {256, 192}));
}
