#include "KXBadPhotos.h"
#include "KXExifPhotos.h"
#include "KXHeifPhotos.h"
#include "KXImageFileCheck.h"
#include "KXMediaLoader.h"
#include "KXShownImageReader.h"
#include "KXThumbnailCache.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

namespace {

QImage pattern(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    return image;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

QByteArray jpeg()
{
    return encoded(pattern(QSize(400, 300)), "JPG");
}

QByteArray png()
{
    return encoded(pattern(QSize(400, 300)), "PNG");
}

// Junk before the end marker, as a bad card writes: libjpeg skips it with a
// warning and the photo is drawn whole.
QByteArray jpegWithJunkBeforeItsEnd()
{
    QByteArray bytes = jpeg();
    return bytes.insert(bytes.size() - 2, QByteArray(37, '\x17'));
}

// Overwritten data inside the scan: a marker the decoder cannot go on after.
QByteArray jpegBrokenInItsScan()
{
    QByteArray bytes = jpeg();
    for (int i = bytes.size() / 3; i < bytes.size() / 3 + 200; ++i)
        bytes[i] = char(i * 7);
    return bytes;
}

void appendChunk(QByteArray* png, const char* type, const QByteArray& data)
{
    auto be32 = [png](quint32 value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png->append(char((value >> shift) & 0xFF));
    };
    be32(quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png->append(typed);
    be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

// A decompression bomb: 20000 x 20000 grey pixels, all black, deflated
// into well under a megabyte.
QByteArray pngBomb()
{
    const int side = 20000;
    QByteArray header;
    for (quint32 value : {quint32(side), quint32(side)})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(char((value >> shift) & 0xFF));
    header.append("\x08\x00\x00\x00\x00", 5); // 8 bits, grey, no interlace
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    const QByteArray row(side + 1, '\0');
    QByteArray deflated;
    QByteArray out(1 << 16, Qt::Uninitialized);
    for (int y = 0; y < side; ++y) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        stream.avail_in = uInt(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, flush);
            deflated.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    appendChunk(&bytes, "IHDR", header);
    appendChunk(&bytes, "IDAT", deflated);
    appendChunk(&bytes, "IEND", QByteArray());
    return bytes;
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct ImageFileCase
{
    const char* name;
    const char* fileName;
    QByteArray (*content)();
    KXImageFileCheck::Verdict verdict;
};

class ImageFileCheck : public ::testing::TestWithParam<ImageFileCase>
{
};

}

// Whatever the file holds, the check, the loader and the thumbnails agree:
// a drawn photo is usable (damaged or not), one that is not drawn is not;
// nothing is ever decoded beyond the pixel bound, and the file stays as it was.
TEST_P(ImageFileCheck, TheCheckAndTheLoaderAgreeAndTheFileStaysAsItWas)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(GetParam().fileName));
    const QByteArray content = GetParam().content();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const QByteArray before = QCryptographicHash::hash(content, QCryptographicHash::Sha1);
    const long peakBefore = peakResidentKiB();

    const KXImageFileCheck::Verdict verdict = KXImageFileCheck::check(path);
    const QImage full = KXMediaLoader::instance()->bitmap(KXMediaDescriptor(QFileInfo(path), KXVideoFrameIndex()),
                                                          QSize(-1, -1));
    const QImage thumbnail = KXThumbnailCache::instance()->thumbnail(path, QSize(100, 100));

    EXPECT_EQ(verdict, GetParam().verdict);
    EXPECT_EQ(!full.isNull(), KXImageFileCheck::isDrawn(verdict));
    EXPECT_EQ(!thumbnail.isNull(), KXImageFileCheck::isDrawn(verdict));
    // Far below a whole decode of the largest case (400 MB).
    EXPECT_LT(peakResidentKiB() - peakBefore, 100 * 1024);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ImageFileCheck,
    ::testing::Values(
        ImageFileCase{"Jpeg", "p.jpg", jpeg, KXImageFileCheck::Sound},
        ImageFileCase{"JpegCutInHalf", "p.jpg", [] { return jpeg().left(jpeg().size() / 2); },
                      KXImageFileCheck::Damaged},
        ImageFileCase{"JpegWithJunkBeforeItsEnd", "p.jpg", jpegWithJunkBeforeItsEnd, KXImageFileCheck::Damaged},
        ImageFileCase{"JpegBrokenInItsScan", "p.jpg", jpegBrokenInItsScan, KXImageFileCheck::Unreadable},
        ImageFileCase{"Png", "p.png", png, KXImageFileCheck::Sound},
        ImageFileCase{"PngCutInHalf", "p.png", [] { return png().left(png().size() / 2); },
                      KXImageFileCheck::Unreadable},
        ImageFileCase{"PngBomb", "bomb.png", pngBomb, KXImageFileCheck::TooLarge},
        // Refused by its header alone, before its decoder reserves anything.
        ImageFileCase{"JpegClaimingSixtyFiveThousandPixelsASide", "claim.jpg",
                      [] { return KXBadPhotos::jpegClaiming(QSize(65000, 65000)); }, KXImageFileCheck::TooLarge},
        ImageFileCase{"Tiff", "p.tif", [] { return encoded(pattern(QSize(80, 60)), "TIFF"); },
                      KXImageFileCheck::Sound},
        ImageFileCase{"WebP", "p.webp", [] { return encoded(pattern(QSize(80, 60)), "WEBP"); },
                      KXImageFileCheck::Sound},
        ImageFileCase{"Avif", "p.avif", [] { return encoded(pattern(QSize(80, 60)), "AVIF"); },
                      KXImageFileCheck::Sound},
        ImageFileCase{"Empty", "p.jpg", [] { return QByteArray(); }, KXImageFileCheck::Unreadable},
        ImageFileCase{"TextUnderAPhotoName", "p.jpg", [] { return QByteArray("kein Foto\n"); },
                      KXImageFileCheck::Unreadable}),
    [](const ::testing::TestParamInfo<ImageFileCase>& info) { return std::string(info.param.name); });

TEST(ImageFileCheck, AHeicWithoutExifIsSound)
{
    QTemporaryDir folder;
    const QString heic = KXExifPhotos::writeHeic(folder.filePath(QStringLiteral("p.heic")), QSize(64, 48));
    ASSERT_FALSE(heic.isEmpty()) << "heif-enc failed";
    EXPECT_EQ(KXImageFileCheck::check(heic), KXImageFileCheck::Sound);
    EXPECT_EQ(KXShownImageReader(heic).shownSize(), QSize(64, 48));
}

// Qt's PNG handler ignores the EXIF orientation a phone or an editor wrote.
TEST(ShownImageReader, APngIsTurnedByItsExifOrientation)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("turned.png"));
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0)); // the stored top left corner
    ASSERT_TRUE(image.save(path, "PNG"));
    KXExifPhotos::writeExif(path, "Exif.Image.Orientation", "6");

    KXShownImageReader reader(path);
    EXPECT_EQ(reader.shownSize(), QSize(40, 60));
    const QImage shown = reader.read();
    ASSERT_EQ(shown.size(), QSize(40, 60));
    // Turned a quarter clockwise, the stored top left lies top right.
    EXPECT_EQ(shown.pixel(39, 0), qRgb(255, 0, 0));
    EXPECT_EQ(KXThumbnailCache::instance()->thumbnail(path, QSize(20, 30)).size(), QSize(40, 60));
}

// A phone keeps the turn of a photo held on its side in the HEIF container,
// not in the pixels: it is shown turned, and its size is the turned one.
TEST(ShownImageReader, AHeicIsTurnedByItsContainer)
{
    QTemporaryDir folder;
    QImage stored(128, 64, QImage::Format_RGB32);
    stored.fill(Qt::white);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0)); // the stored top left corner
    const QString heic = KXHeifPhotos::writeTurnedHeic(folder.filePath(QStringLiteral("hochkant.heic")), stored,
                                                       heif_orientation_rotate_90_cw);
    ASSERT_FALSE(heic.isEmpty()) << "libheif could not encode";

    KXShownImageReader reader(heic);
    EXPECT_EQ(reader.shownSize(), QSize(64, 128));
    const QImage shown = reader.read();
    ASSERT_EQ(shown.size(), QSize(64, 128));
    // Turned a quarter clockwise, the stored top left lies top right.
    EXPECT_GT(qRed(shown.pixel(60, 4)), 200);
    EXPECT_LT(qGreen(shown.pixel(60, 4)), 80);
    EXPECT_GT(qGreen(shown.pixel(4, 4)), 200);
    EXPECT_EQ(KXThumbnailCache::instance()->thumbnail(heic, QSize(32, 64)).size(), QSize(64, 128));
}
