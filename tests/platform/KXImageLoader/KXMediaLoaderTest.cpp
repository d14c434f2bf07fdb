/*
 * Exercises the media loader and the metadata reader on small photos that each test writes into
 * its own temporary folder. A photo gets chosen Exif entries, is wrapped in a descriptor by
 * media(), and is then asked for its size, picture, zoom, time or position. Missing files go
 * through the same calls and must come back as invalid answers. The loader is one shared instance,
 * so the allocation limit is state that outlives a test and has to be put back.
 */
#include "KXExifPhotos.h"
#include "KXMediaLoader.h"
#include "KXMetaData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
KXMediaDescriptor media(const QString& path)
{
    return KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex());
}

class MediaLoader : public ::testing::Test
{
protected:
    // Runs even after a failed assertion, so a limit set in one test cannot make the loads of the
    // next one fail.
    void TearDown() override { KXMediaLoader::instance()->setAllocationLimit(0); }
    QString path(const QString& name) const { return myFolder.filePath(name); }
    QTemporaryDir myFolder;
};
}

TEST_F(MediaLoader, APhotoTurnedByItsOrientationAnswersItsShownSize)
{
    const QString photo = KXExifPhotos::writeJpeg(path(QStringLiteral("turned.jpg")), QSize(60, 40));
    KXExifPhotos::writeExif(photo, "Exif.Image.Orientation", "6");
    // Orientation 6 is a quarter turn, so the 60 × 40 pixels stored are shown as 40 × 60. The size
    // passed to bitmap() is meant in the shown orientation as well: 20 × 30 is half of 40 × 60.
    EXPECT_EQ(KXMediaLoader::instance()->pixelSize(media(photo)), QSize(40, 60));
    EXPECT_EQ(KXMediaLoader::instance()->bitmap(media(photo), QSize(20, 30)).size(), QSize(20, 30));
    EXPECT_FALSE(KXMediaLoader::instance()->pixelSize(media(path(QStringLiteral("gone.jpg")))).isValid());
}

TEST_F(MediaLoader, ALoadAboveTheAllocationLimitFailsAndASmallerOneSucceeds)
{
    const QString photo = KXExifPhotos::writeJpeg(path(QStringLiteral("big.jpg")), QSize(400, 300));
    // 200 × 150 pixels of four bytes are 120,000 bytes, exactly what the smaller load needs; the
    // full 400 × 300 picture needs 480,000. The limit must therefore be measured against the size
    // asked for, not the size stored, and must itself still be allowed.
    KXMediaLoader::instance()->setAllocationLimit(200 * 150 * 4);
    // An invalid size asks for the photo at its full size, as the last check shows once the limit
    // is gone.
    EXPECT_TRUE(KXMediaLoader::instance()->bitmap(media(photo), QSize(-1, -1)).isNull());
    EXPECT_EQ(KXMediaLoader::instance()->bitmap(media(photo), QSize(200, 150)).size(), QSize(200, 150));
    KXMediaLoader::instance()->setAllocationLimit(0);
    EXPECT_EQ(KXMediaLoader::instance()->bitmap(media(photo), QSize(-1, -1)).size(), QSize(400, 300));
}

struct ZoomCase
{
    const char* name;
    const char* exifRatio; // null: no entry
    // 0.0 stands both for a missing entry and for a written ratio of 0/1, so the value alone does
    // not tell the two apart.
    double read;
};

class MetaDataZoom : public ::testing::TestWithParam<ZoomCase>
{
};

TEST_P(MetaDataZoom, TheDigitalZoomRatioIsReadAsTheCameraWroteIt)
{
    QTemporaryDir folder;
    const QString photo = KXExifPhotos::writeZoomedJpeg(folder.filePath(QStringLiteral("p.jpg")), QSize(30, 20),
                                                        GetParam().exifRatio);
    EXPECT_DOUBLE_EQ(KXMetaData::read(media(photo)).digitalZoomRatio(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Ratios, MetaDataZoom,
                         ::testing::Values(ZoomCase{"Two", "2/1", 2.0}, ZoomCase{"OneAndAHalf", "3/2", 1.5},
                                           ZoomCase{"Zero", "0/1", 0.0}, ZoomCase{"Missing", nullptr, 0.0}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

TEST(MetaData, TheOriginalDateWinsAndAFileWithoutExifTellsNothing)
{
    QTemporaryDir folder;
    const QString photo = KXExifPhotos::writeJpeg(folder.filePath(QStringLiteral("p.jpg")), QSize(30, 20));
    EXPECT_FALSE(KXMetaData::read(media(photo)).captureTime().isValid());
    KXExifPhotos::writeExif(photo, "Exif.Image.DateTime", "2020:01:02 03:04:05");
    // Both dates are in the file when it is read, and they differ, so the result shows which entry
    // was preferred.
    KXExifPhotos::writeExif(photo, "Exif.Photo.DateTimeOriginal", "2021:07:14 10:30:00");
    EXPECT_EQ(KXMetaData::read(media(photo)).captureTime(), QDateTime(QDate(2021, 7, 14), QTime(10, 30)));
    EXPECT_FALSE(KXMetaData::read(media(folder.filePath(QStringLiteral("gone.jpg")))).captureTime().isValid());
}

// What a phone writes: capture time and position sit in the Exif block of
// the HEIF container, and the photo is drawn.
TEST(MetaData, APhotoFromAPhoneInHeicGivesItsTimeAndPositionAndIsDrawn)
{
    QTemporaryDir folder;
    const QString photo = KXExifPhotos::writeHeic(folder.filePath(QStringLiteral("IMG_0001.HEIC")), QSize(64, 48),
                                                  {{"Exif.Photo.DateTimeOriginal", "2026:06:01 10:30:00"},
                                                   {"Exif.GPSInfo.GPSLatitude", "47/1 36/1 0/1"},
                                                   {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                                                   {"Exif.GPSInfo.GPSLongitude", "9/1 24/1 0/1"},
                                                   {"Exif.GPSInfo.GPSLongitudeRef", "E"}});
    // An empty path means the HEIC file could not be made; the checks after it would then say
    // nothing about the reader.
    ASSERT_FALSE(photo.isEmpty()) << "heif-enc failed";
    const KXMetaData data = KXMetaData::read(media(photo));
    EXPECT_EQ(data.captureTime(), QDateTime(QDate(2026, 6, 1), QTime(10, 30)));
    ASSERT_TRUE(data.hasGpsPosition());
    // Degrees, minutes and seconds become decimal degrees: 47 + 36/60 = 47.6 and 9 + 24/60 = 9.4.
    // North and east keep the values positive.
    EXPECT_DOUBLE_EQ(data.gpsLatitude(), 47.6);
    EXPECT_DOUBLE_EQ(data.gpsLongitude(), 9.4);
    EXPECT_EQ(KXMediaLoader::instance()->pixelSize(media(photo)), QSize(64, 48));

    const QString withoutExif = KXExifPhotos::writeHeic(folder.filePath(QStringLiteral("ohne.heic")), QSize(32, 32));
    ASSERT_FALSE(withoutExif.isEmpty());
    EXPECT_FALSE(KXMetaData::read(media(withoutExif)).captureTime().isValid());
    EXPECT_FALSE(KXMetaData::read(media(withoutExif)).hasGpsPosition());
}
