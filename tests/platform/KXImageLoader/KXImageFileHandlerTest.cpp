/*
 * Checks that images reach the disk in the expected format with their metadata, and that a failed
 * save gives false and leaves no file. The saving tests work in a temporary folder of their own
 * and read the result back, pixels through Qt and fields through Exiv2. Photo copies take the
 * longer path: fields written into a source photo are copied by the loader, saved with another
 * image and read again. A last group needs no files and asks whether images in memory hold pixels
 * that are not opaque.
 */
#include "KXExifPhotos.h"
#include "KXImageFileHandler.h"
#include "KXImageLoader.h"
#include "KXImageTester.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

using KXExifPhotos::writeXmp;

// What Exiv2 finds under the key in the file; empty when it is missing.
std::string metadata(const QString& path, const std::string& key)
{
    return KXExifPhotos::readMetadata(path, key).toStdString();
}

KXMediaDescriptor photoMedia(const QString& path)
{
    return KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex());
}

// Left half black, right half white.
QImage halves(QImage::Format format)
{
    // Drawn in 8 bit grey, where a scan line has one byte per pixel; in Format_Mono eight pixels
    // share a byte, so the conversion has to come last.
    QImage image(16, 8, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = x < 8 ? 0 : 255;
    return image.convertToFormat(format);
}

// Grey levels rising from left to right, as alpha or as grey.
QImage ramp(QImage::Format format)
{
    // The format must have one byte per pixel, as Grayscale8 and Alpha8 do. The last column holds
    // 31 * 8 = 248, so the value still fits into a uchar.
    QImage image(32, 8, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar(x * 8);
    return image;
}

QImage colours()
{
    QImage image(16, 8, QImage::Format_ARGB32);
    // The half transparency must not tint the JPEG: the table expects red 200 again, while
    // blending over white would give about 227 and over black about 100.
    image.fill(QColor(200, 40, 40, 128));
    return image;
}

KXMetaData alphaMaskMetaData()
{
    KXMetaData data;
    data.setText(KXMetaDataText::Title, QStringLiteral("BRIX ALPHAMASK"));
    data.setText(KXMetaDataText::Description, QStringLiteral("BRIX ALPHAMASK"));
    data.setText(KXMetaDataText::Software, QStringLiteral("TAV"));
    return data;
}

struct FormatCase
{
    const char* name;
    // Called while the test runs, so no image is built during static initialisation; each call
    // gives a new, equal image.
    std::function<QImage()> image;
    const char* fileName;
    // The format Qt reports after loading, which may differ from the saved one: a Grayscale8 image
    // of pure black and white comes back from PNG as Format_Mono.
    QImage::Format readBack;
    // A pixel and its expected grey level (or red for a colour image).
    QPoint point;
    int level;
};

class SavedImage : public ::testing::TestWithParam<FormatCase>
{
protected:
    QTemporaryDir myFolder;
};

TEST_P(SavedImage, IsStoredInTheFormatItsSuffixNamesWithTheTextFields)
{
    const FormatCase& c = GetParam();
    const QFileInfo file(myFolder.filePath(QString::fromLatin1(c.fileName)));
    ASSERT_TRUE(KXImageFileHandler::saveQImage(c.image(), file, alphaMaskMetaData(), true));

    const QImage read(file.absoluteFilePath());
    EXPECT_EQ(read.format(), c.readBack);
    EXPECT_EQ(read.size(), c.image().size());
    // JPEG is lossy, hence the tolerance of 3. In a grey image red equals the grey level, so one
    // check serves both kinds.
    EXPECT_NEAR(qRed(read.pixel(c.point)), c.level, 3);
    EXPECT_EQ(metadata(file.absoluteFilePath(), "Exif.Image.ImageDescription"), "BRIX ALPHAMASK");
    EXPECT_EQ(metadata(file.absoluteFilePath(), "Exif.Image.DocumentName"), "BRIX ALPHAMASK");
    EXPECT_EQ(metadata(file.absoluteFilePath(), "Exif.Image.Software"), "TAV");
}

// The levels follow from the drawing functions: in halves, column 12 is white and column 3 black;
// in ramp, column 16 gives 16 * 8 = 128 and column 24 gives 192. The Alpha8 case expects its alpha
// values as grey levels.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, SavedImage,
    ::testing::Values(
        FormatCase{"OneBitMaskAsPng", [] { return halves(QImage::Format_Mono); }, "I_S.PNG", QImage::Format_Mono,
                   QPoint(12, 4), 255},
        FormatCase{"BlackAndWhiteGreyAsPng", [] { return halves(QImage::Format_Grayscale8); }, "m.png",
                   QImage::Format_Mono, QPoint(3, 4), 0},
        FormatCase{"GreyMaskAsJpeg", [] { return ramp(QImage::Format_Grayscale8); }, "I_A.JPG",
                   QImage::Format_Grayscale8, QPoint(16, 4), 128},
        FormatCase{"AlphaChannelAsGreyJpeg", [] { return ramp(QImage::Format_Alpha8); }, "I_A.jpeg",
                   QImage::Format_Grayscale8, QPoint(24, 4), 192},
        FormatCase{"ColoursAsRgbJpeg", colours, "I.jpg", QImage::Format_RGB32, QPoint(8, 4), 200}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

class PhotoCopy : public ::testing::Test
{
protected:
    // Gives the photo an Exif capture time, an orientation that asks for a quarter turn, and an
    // XMP rating, so that a copy can be checked for both kinds of metadata.
    QString sourcePhoto()
    {
        const QString photo = KXExifPhotos::writeJpeg(myFolder.filePath(QStringLiteral("DSC_0001.JPG")), QSize(60, 40));
        KXExifPhotos::writeExif(photo, "Exif.Photo.DateTimeOriginal", "2021:07:14 10:30:00");
        KXExifPhotos::writeExif(photo, "Exif.Image.Orientation", "6");
        writeXmp(photo, "Xmp.xmp.Rating", "4");
        return photo;
    }

    QTemporaryDir myFolder;
};

TEST_F(PhotoCopy, KeepsTheCaptureTimeAndTheXmpDataAndIsUpright)
{
    KXMetaData data = KXImageLoader::instance()->copyMetaData(photoMedia(sourcePhoto()));
    // The image saved below is already upright. If the copied orientation 6 stayed, viewers would
    // turn it once more.
    data.setImageOrientation(KXImageOrientation(1));
    const QFileInfo prepared(myFolder.filePath(QStringLiteral("I.jpg")));
    ASSERT_TRUE(KXImageFileHandler::saveQImageAsJPEG(colours(), prepared, data, false));

    const QString path = prepared.absoluteFilePath();
    EXPECT_EQ(metadata(path, "Exif.Image.Orientation"), "1");
    EXPECT_EQ(metadata(path, "Exif.Photo.DateTimeOriginal"), "2021:07:14 10:30:00");
    EXPECT_EQ(metadata(path, "Xmp.xmp.Rating"), "4");
    EXPECT_EQ(QImage(path).size(), QSize(16, 8));
    // The source has no red-eye mark, and copying must not add one.
    EXPECT_FALSE(KXMetaData::read(photoMedia(path)).redEyeCorrectionUsed());
}

// The mark passes through two files: set in memory, written to corrected.jpg, read from there by
// the loader and written to I.jpg. The check in between shows which half of the way lost it.
TEST_F(PhotoCopy, TheRedEyeMarkTravelsFromPhotoToPreparedFile)
{
    KXMetaData marked = KXImageLoader::instance()->copyMetaData(photoMedia(sourcePhoto()));
    marked.setRedEyeCorrectionUsed(true);
    const QFileInfo corrected(myFolder.filePath(QStringLiteral("corrected.jpg")));
    ASSERT_TRUE(KXImageFileHandler::saveQImageAsJPEG(colours(), corrected, marked, false));

    const KXMetaData copied = KXImageLoader::instance()->copyMetaData(photoMedia(corrected.absoluteFilePath()));
    EXPECT_TRUE(copied.redEyeCorrectionUsed());
    const QFileInfo prepared(myFolder.filePath(QStringLiteral("I.jpg")));
    ASSERT_TRUE(KXImageFileHandler::saveQImageAsJPEG(colours(), prepared, copied, false));
    EXPECT_EQ(metadata(prepared.absoluteFilePath(), "Xmp.tav.RedEyeCorrected"), "True");
}

// Files beyond a few kilobytes cannot grow in this process while it lives:
// the write comes up short as on a full disk.
class ShortWrites
{
public:
    ShortWrites()
    {
        getrlimit(RLIMIT_FSIZE, &myOld);
        // Beyond the limit the system sends SIGXFSZ, which by default ends the process; when it is
        // ignored, the write fails with an error instead. So the signal is silenced before the
        // limit drops, and the destructor restores them in reverse order.
        myOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = myOld;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again without special rights.
        tight.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~ShortWrites()
    {
        setrlimit(RLIMIT_FSIZE, &myOld);
        std::signal(SIGXFSZ, myOldHandler);
    }

private:
    rlimit myOld{};
    void (*myOldHandler)(int) = nullptr;
};

QImage noise(const QSize& size)
{
    // Uneven pixels compress badly, so the 300 x 300 JPEG outgrows the 4096 bytes allowed by
    // ShortWrites; a plain area could fit and be saved successfully.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 97 + y * 31) % 256, (x * 13 + y * 71) % 256, (x * y * 7) % 256));
    return image;
}

struct FailureCase
{
    const char* name;
    const char* fileName;
    // An empty size stands for a null image.
    QSize size;
    bool shortWrites;
};

class UnwrittenFile : public ::testing::TestWithParam<FailureCase>
{
protected:
    QTemporaryDir myFolder;
};

TEST_P(UnwrittenFile, GivesFalseAndLeavesNoFile)
{
    const FailureCase& c = GetParam();
    // A folder that holds the name makes opening the file for writing fail. It is created in every
    // case, but only NameIsAFolder aims at it.
    ASSERT_TRUE(QDir(myFolder.path()).mkdir(QStringLiteral("taken.jpg")));
    const QFileInfo file(myFolder.filePath(QString::fromLatin1(c.fileName)));
    const QImage image = c.size.isEmpty() ? QImage() : noise(c.size);
    bool withMetaData = true;
    bool plain = true;
    {
        // The limit applies to the whole process, so it lasts only for the two saves. Their
        // results are checked after the block, when the test's own output can be written freely
        // again.
        std::unique_ptr<ShortWrites> limit(c.shortWrites ? new ShortWrites : nullptr);
        withMetaData = KXImageFileHandler::saveQImage(image, file, alphaMaskMetaData(), true);
        plain = KXImageFileHandler::saveQImageAsJPEG(image, file, true);
    }
    EXPECT_FALSE(withMetaData);
    EXPECT_FALSE(plain);
    // Existence alone would not do: in NameIsAFolder the folder taken.jpg is still there and is no
    // leftover of the save.
    EXPECT_FALSE(file.exists() && file.isFile());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UnwrittenFile,
    ::testing::Values(FailureCase{"FolderMissing", "gone/I.jpg", QSize(8, 8), false},
                      FailureCase{"StencilFolderMissing", "gone/I_S.PNG", QSize(8, 8), false},
                      FailureCase{"NameIsAFolder", "taken.jpg", QSize(8, 8), false},
                      FailureCase{"NullImage", "I.jpg", QSize(), false},
                      FailureCase{"DiskFull", "I.jpg", QSize(300, 300), true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

struct AlphaCase
{
    const char* name;
    QImage::Format format;
    QColor fill;
    bool hasAlpha;
};

class AlphaInformation : public ::testing::TestWithParam<AlphaCase>
{
};

// A format with an alpha channel is not enough: OpaqueArgb has alpha 255 throughout, the default
// of QColor, and must give false, while a fill with alpha 128 or 0 gives true.
TEST_P(AlphaInformation, IsFoundOnlyWhereAPixelIsNotOpaque)
{
    QImage image(6, 4, GetParam().format);
    image.fill(GetParam().fill);
    EXPECT_EQ(KXImageTester::imageContainsAlphaInformation(image), GetParam().hasAlpha);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AlphaInformation,
    ::testing::Values(AlphaCase{"OpaqueArgb", QImage::Format_ARGB32, QColor(10, 20, 30), false},
                      AlphaCase{"HalfTransparentArgb", QImage::Format_ARGB32, QColor(10, 20, 30, 128), true},
                      AlphaCase{"PremultipliedTransparent", QImage::Format_ARGB32_Premultiplied, QColor(0, 0, 0, 0),
                                true},
                      AlphaCase{"Rgb", QImage::Format_RGB32, QColor(10, 20, 30), false}),
    [](const ::testing::TestParamInfo<AlphaCase>& info) { return std::string(info.param.name); });

}
