/*
 * Runs the video path from clip to frame photo and from clip to converted MP4, on short test
 * videos made for each test. Taking a frame links three photos, the video, a kit holding the
 * frame's configuration and the picture itself, so a frame can be traced back to its clip.
 * Conversion reports its end through the status registry, where other threads can wait for it.
 * Both registries are shared by the process, so the fixture empties them before each test.
 */
#include "KXFotoAccess.h"
#include "KXFotoKit.h"
#include "KXFotoParentChildRelationshipRegistry.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoStatusRegistry.h"
#include "KXTestVideo.h"
#include "KXVideo.h"
#include "KXVideoConverter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

class Video : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXFotoParentChildRelationshipRegistry::instance()->removeAll();
        KXFotoStatusRegistry::instance()->clear();
    }

    KXFoto video(const QString& name, int seconds = 2) const
    {
        const QString path = KXTestVideo::make(QDir(folder.path()), name, seconds);
        // An ASSERT cannot be used in a function that returns a value, so a failure is noted here
        // and the test runs on with an empty path.
        EXPECT_FALSE(path.isEmpty()) << "ffmpeg made no test video";
        return KXFoto(path);
    }

    QTemporaryDir folder;
};

TEST_F(Video, AFrameIsARealPictureThatKnowsItsVideoAndConfiguration)
{
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    const KXVideo source = KXVideo::create(clip, false);
    // Two seconds of test video hold 20 frames, so valid indexes run from 0 to 19.
    ASSERT_EQ(source.frameCount(), 20);

    const KXFoto frame = source.createFrameFoto(KXVideoStripConfig(KXVideoFrameIndex(7), QStringLiteral("QR1")));

    EXPECT_EQ(QImage(frame.path()).size(), QSize(160, 120));
    EXPECT_TRUE(frame.path().startsWith(KXFotoSafeContainer::persistentDir()));
    ASSERT_TRUE(KXFotoAccess::isVideoFrame(frame));
    const KXFoto kitPhoto = KXFotoAccess::source(frame, KXFotoRelationshipKit);
    EXPECT_EQ(KXFotoAccess::source(kitPhoto, KXFotoRelationshipVideo), clip);
    const KXFotoKit kit = kitPhoto.createKit();
    EXPECT_EQ(kit.source(), clip);
    EXPECT_EQ(kit.instruction().frame().value(), 7);
    EXPECT_EQ(kit.instruction().refAreaID(), QStringLiteral("QR1"));
    // With true, a frame is traced back to its video. With false the picture itself is taken as
    // the video, which gives an invalid one.
    EXPECT_EQ(KXVideo::create(frame, true), source);
    EXPECT_FALSE(KXVideo::create(frame, false).isValid());
}

TEST_F(Video, EveryFrameFromTheFirstToTheLastCanBeTaken)
{
    const KXVideo source = KXVideo::create(video(QStringLiteral("clip.mp4")), false);
    // Both ends and their neighbours are tried, since seeking goes wrong most easily at the last
    // frame, 19 of 20.
    for (const int frame : {0, 1, 10, 18, 19}) {
        const KXFoto photo = source.createFrameFoto(KXVideoStripConfig(KXVideoFrameIndex(frame)));
        EXPECT_TRUE(photo.exists()) << frame;
    }
}

TEST_F(Video, AFrameOfAProjectOpenedAgainStillKnowsItsVideo)
{
    const KXFoto clip = video(QStringLiteral("clip.mp4"));
    const KXFoto frame = KXVideo::create(clip, false).createFrameFotoWithReferencedAreaID(QStringLiteral("QR9"));

    // Empties the registry as a fresh program start would. The way back to the video and its area
    // ID must then come from somewhere other than these links.
    KXFotoParentChildRelationshipRegistry::instance()->removeAll();

    ASSERT_TRUE(KXFotoAccess::isVideoFrame(frame));
    EXPECT_EQ(KXVideo::create(frame, true).foto(), clip);
    EXPECT_EQ(KXFotoAccess::source(frame, KXFotoRelationshipKit).createKit().instruction().refAreaID(),
              QStringLiteral("QR9"));
}

TEST_F(Video, TwoStripsOfOneFrameKeepTheirOwnConfiguration)
{
    const KXVideo source = KXVideo::create(video(QStringLiteral("clip.mp4")), false);
    const KXFoto first = source.createFrameFoto(KXVideoStripConfig(KXVideoFrameIndex(3), QStringLiteral("A")));
    const KXFoto second = source.createFrameFoto(KXVideoStripConfig(KXVideoFrameIndex(3), QStringLiteral("B")));

    // Same video and same frame, yet two photos: if they were one, the second configuration would
    // replace the first.
    ASSERT_NE(first, second);
    EXPECT_EQ(KXFotoAccess::source(first, KXFotoRelationshipKit).createKit().instruction().refAreaID(), QStringLiteral("A"));
}

TEST_F(Video, AFileThatIsNoVideoGivesNoFrame)
{
    QFile broken(QDir(folder.path()).filePath(QStringLiteral("broken.mp4")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no video");
    broken.close();

    EXPECT_FALSE(KXVideo::create(KXFoto(broken.fileName()), false).createFrameFoto(KXVideoStripConfig()).isValid());
}

TEST(VideoStripConfig, StoredFormReadsBack)
{
    const KXVideoStripConfig config(KXVideoFrameIndex(12), QStringLiteral("abcDEF123456"));
    EXPECT_EQ(KXVideoStripConfig::fromString(config.toString()), config);
    // Text that cannot be parsed gives a null configuration, so callers can tell it from a stored
    // one.
    EXPECT_TRUE(KXVideoStripConfig::fromString(QStringLiteral("nonsense")).isNull());
}

TEST_F(Video, ConversionMakesAnMp4AndEndsManifested)
{
    const KXFoto clip = video(QStringLiteral("clip.avi"));
    // The folder "out" is not made here, so the conversion has to cope with a target folder that
    // does not exist yet.
    const KXFoto target(QDir(folder.path()).filePath(QStringLiteral("out/clip.mp4")));
    KXVideoConverter converter(clip, target, nullptr);
    ASSERT_EQ(converter.maxProgressFrame(), 20);

    EXPECT_TRUE(converter.convert());

    EXPECT_EQ(KXFotoStatusRegistry::instance()->manifestationStatus(target), KXFotoStatusRegistry::Manifested);
    EXPECT_EQ(KXVideo::create(target, false).frameCount(), 20);
    EXPECT_EQ(converter.currentProgressFrame(), 20);
    // No partial file may stay beside the finished one.
    EXPECT_FALSE(QFile::exists(target.path() + QStringLiteral(".part")));
}

TEST_F(Video, ABrokenFileEndsInAFinalFailedStatus)
{
    QFile broken(QDir(folder.path()).filePath(QStringLiteral("broken.avi")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no video at all");
    broken.close();
    const KXFoto target(QDir(folder.path()).filePath(QStringLiteral("broken.mp4")));
    KXVideoConverter converter(KXFoto(broken.fileName()), target, nullptr);

    EXPECT_FALSE(converter.convert());

    const int status = KXFotoStatusRegistry::instance()->manifestationStatus(target);
    // Final statuses are Manifested and those above it. A failure must land among them, or a
    // thread waiting for this video would never be released.
    EXPECT_GE(status, KXFotoStatusRegistry::Manifested);
    EXPECT_NE(status, KXFotoStatusRegistry::Manifested);
    EXPECT_FALSE(target.exists());
    EXPECT_EQ(KXFotoStatusRegistry::instance()->waitForManifestation(target), status);
}

TEST_F(Video, CancellingEndsTheRunningProcess)
{
    const KXFoto clip = video(QStringLiteral("long.avi"), 60);
    const KXFoto target(QDir(folder.path()).filePath(QStringLiteral("long.mp4")));
    KXVideoConverter converter(clip, target, nullptr);
    // Starts as true, so the false expected below can only come from convert.
    bool result = true;
    std::thread worker([&] { result = converter.convert(); });
    // Waits up to 2000 x 5 ms, or 10 seconds, for the process to start, so that the cancel meets a
    // running one. The 60-second clip keeps the conversion busy long enough for that.
    for (int i = 0; i < 2000 && !converter.isProcessRunning(); ++i)
        QThread::msleep(5);
    converter.cancelProcess();
    // The join must come before result is read, since the worker writes it, and before the
    // converter goes out of scope.
    worker.join();

    EXPECT_FALSE(result);
    EXPECT_FALSE(converter.isProcessRunning());
    EXPECT_EQ(KXFotoStatusRegistry::instance()->manifestationStatus(target), KXFotoStatusRegistry::Failed);
    EXPECT_FALSE(target.exists());
}

TEST(FotoStatusRegistry, AWaitEndsWhenTheMakingEnds)
{
    KXFotoStatusRegistry* registry = KXFotoStatusRegistry::instance();
    const KXFoto foto(QStringLiteral("/tmp/being-made.mp4"));
    // Set before the thread starts, so the wait finds a video in the making. Should the thread
    // finish first, the wait still returns Failed.
    registry->setManifestationStatus(foto, KXFotoStatusRegistry::InProgress);
    std::thread maker([&] {
        QThread::msleep(50);
        registry->setManifestationStatus(foto, KXFotoStatusRegistry::Failed);
    });

    EXPECT_EQ(registry->waitForManifestation(foto), KXFotoStatusRegistry::Failed);
    maker.join();
}
