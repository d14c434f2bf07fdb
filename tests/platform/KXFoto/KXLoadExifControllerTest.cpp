/*
 * Checks when a photo counts as taken and how long that answer is remembered. A date in the EXIF
 * block comes first, then the file's modification time, and a missing file gives an invalid date.
 * Answers are kept per photo until the file changes, which isKnown shows without reading it.
 * Loading a whole list fills the same memory and can be cancelled midway.
 */
#include "KXLoadExifController.h"
#include "KXProgressDialogController.h"
#include "KXTestImages.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace KXTestImages;

namespace {
const QDateTime FILE_TIME(QDate(2022, 3, 4), QTime(15, 16, 17));

// A JPEG whose EXIF block says when it was taken (a little-endian TIFF with
// the pointer to the EXIF directory and the original date in it).
QByteArray jpegTakenAt(const QByteArray& exifDate)
{
    // The length is given because the header ends in a zero byte, at which a plain C string would
    // stop.
    QByteArray tiff("II*\0", 4);
    auto u16 = [&tiff](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) { u16(v & 0xffff); u16(v >> 16); };
    // Offsets count from the start of the TIFF header. The first directory is at 8 and takes 2 +
    // 12 + 4 bytes, so the EXIF directory starts at 26; that one is equally long, so the date text
    // starts at 44. Another entry in either directory would move these numbers.
    u32(8);
    u16(1);
    u16(0x8769), u16(4), u32(1), u32(26);
    u32(0);
    u16(1);
    // An ASCII value counts its closing zero byte: the 19 characters of a date are stored as 20.
    u16(0x9003), u16(2), u32(exifDate.size() + 1), u32(44);
    u32(0);
    tiff.append(exifDate).append('\0');
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    // JPEG lengths are big-endian, unlike the TIFF data, and include their own two bytes but not
    // the marker. For a 19-character date the payload is 6 + 44 + 20 = 70 bytes, so the length is
    // 72.
    segment.append(char((payload.size() + 2) >> 8)).append(char((payload.size() + 2) & 0xff)).append(payload);

    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    motifImage(Motif::Sunrise).save(&buffer, "JPG");
    // The segment goes right behind the two-byte start marker, ahead of the encoder's own
    // segments.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

class LoadExifController : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    QDir dir() const { return QDir(folder.path()); }
    KXFoto png(const QString& name, const QDateTime& fileTime)
    {
        return KXFoto(writePhoto(dir(), name, Motif::Sunrise, Variant::Original, fileTime));
    }
};
}

TEST_F(LoadExifController, APhotoWithoutExifWasTakenAtItsFileTime)
{
    const KXFoto photo = png(QStringLiteral("a.png"), FILE_TIME);
    EXPECT_EQ(KXLoadExifController::pictureTaken(photo), FILE_TIME);
    EXPECT_FALSE(KXLoadExifController::pictureTaken(KXFoto(dir().filePath(QStringLiteral("gone.png")))).isValid());
}

TEST_F(LoadExifController, TheExifDateWinsOverTheFileTime)
{
    const QString path = dir().filePath(QStringLiteral("taken.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpegTakenAt("2021:07:14 10:30:00"));
    file.setFileTime(FILE_TIME, QFileDevice::FileModificationTime);
    file.close();

    EXPECT_EQ(KXLoadExifController::pictureTaken(KXFoto(path)), QDateTime(QDate(2021, 7, 14), QTime(10, 30)));
}

TEST_F(LoadExifController, AChangedFileIsReadAgain)
{
    const KXFoto photo = png(QStringLiteral("a.png"), FILE_TIME);
    ASSERT_EQ(KXLoadExifController::pictureTaken(photo), FILE_TIME);
    QFile file(photo.path());
    // ReadWrite keeps the content; WriteOnly would empty the file. This way the time alone tells
    // the changed file from the one read before.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(FILE_TIME.addDays(1), QFileDevice::FileModificationTime);
    file.close();

    EXPECT_FALSE(KXLoadExifController::isKnown(photo));
    EXPECT_EQ(KXLoadExifController::pictureTaken(photo), FILE_TIME.addDays(1));
}

TEST_F(LoadExifController, LoadingKeepsWhatWasReadUntilTheUserCancels)
{
    const KXFotoList photos{png(QStringLiteral("a.png"), FILE_TIME), png(QStringLiteral("b.png"), FILE_TIME),
                            png(QStringLiteral("c.png"), FILE_TIME)};
    KXProgressDialogController progress;
    // Cancelling from inside the progress signal makes the stop repeatable: at step 2 the first
    // two photos are known and the third is not.
    QObject::connect(&progress, &KXProgressDialogController::progressChanged, &progress, [&progress](int step) {
        if (step == 2)
            progress.cancel();
    });

    EXPECT_FALSE(KXLoadExifController::loadExifData(photos, &progress, nullptr, QStringLiteral("Fotos vergleichen...")));
    EXPECT_TRUE(KXLoadExifController::isKnown(photos.at(0)));
    EXPECT_TRUE(KXLoadExifController::isKnown(photos.at(1)));
    EXPECT_FALSE(KXLoadExifController::isKnown(photos.at(2)));
    EXPECT_TRUE(KXLoadExifController::loadExifData(photos, nullptr, nullptr, QString()));
    EXPECT_TRUE(KXLoadExifController::isKnown(photos.at(2)));
}
