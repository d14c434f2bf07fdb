#include "KXSharedThumbnails.h"
#include "KXThumbnailCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QBuffer>
#include <QList>
#include <QPair>
#include <QtEndian>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {
QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool looksLike(const QImage& image, const QColor& colour)
{
    if (image.isNull())
        return false;
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(centre.red() - colour.red()) < 40 && qAbs(centre.green() - colour.green()) < 40
           && qAbs(centre.blue() - colour.blue()) < 40;
}

// A PNG as other programs write previews: the text chunks after the header.
QByteArray pngWithTexts(const QImage& image, const QList<QPair<QByteArray, QByteArray>>& texts)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    const int headerEnd = 8 + 8 + 13 + 4;
    QByteArray chunks;
    for (const auto& text : texts) {
        const QByteArray body = QByteArray("tEXt") + text.first + '\0' + text.second;
        char length[4], crc[4];
        qToBigEndian(quint32(body.size() - 4), length);
        qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc);
        chunks += QByteArray(length, 4) + body + QByteArray(crc, 4);
    }
    return png.left(headerEnd) + chunks + png.mid(headerEnd);
}

void moveModificationTime(const QString& path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(path).lastModified().addSecs(seconds), QFileDevice::FileModificationTime));
}
}

class SharedThumbnails : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(KXSharedThumbnails::root().startsWith(qEnvironmentVariable("XDG_CACHE_HOME"))); }
    void TearDown() override { QDir(KXSharedThumbnails::root()).removeRecursively(); }
    // A camera-sized photo file in its own colour.
    QString photo(const QString& name, const QColor& colour)
    {
        const QString path = myFolder.filePath(name);
        EXPECT_TRUE(filled({1024, 768}, colour).save(path, "JPEG", 90));
        return path;
    }
    QTemporaryDir myFolder;
};

// Previews as this program leaves them and as a file manager does (whole
// seconds only, no size): each counts while the photo is as it was.
struct PreviewCase
{
    const char* name;
    bool ours;
    int secondsLater; // the photo modified this long after its preview
    bool used;
};

void PrintTo(const PreviewCase& c, std::ostream* out) { *out << c.name; }

class SharedThumbnailPreviews : public SharedThumbnails, public ::testing::WithParamInterface<PreviewCase>
{
};

TEST_P(SharedThumbnailPreviews, AreUsedOnlyForThePhotoAsItWasWhenTheyWereMade)
{
    const PreviewCase c = GetParam();
    const QString path = photo(QStringLiteral("urlaub 1.jpg"), Qt::red);
    const QImage preview = filled({512, 384}, Qt::blue);
    if (c.ours) {
        ASSERT_TRUE(KXSharedThumbnails::store(path, preview));
    } else {
        const QString file = KXSharedThumbnails::fileOf(path, QStringLiteral("x-large"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pngWithTexts(preview, {{"Thumb::URI", QUrl::fromLocalFile(path).toEncoded()},
                                         {"Thumb::MTime", QByteArray::number(QFileInfo(path).lastModified().toSecsSinceEpoch())}}));
    }
    if (c.secondsLater != 0)
        moveModificationTime(path, c.secondsLater);

    const QImage found = KXSharedThumbnails::find(path, 400);
    EXPECT_EQ(looksLike(found, Qt::blue), c.used);
    EXPECT_TRUE(KXSharedThumbnails::find(path, 600).isNull()) << "no preview is bigger than 512 pixels";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SharedThumbnailPreviews,
                         ::testing::Values(PreviewCase{"ours, photo unchanged", true, 0, true},
                                           PreviewCase{"ours, photo modified since", true, 10, false},
                                           PreviewCase{"a file manager's, photo unchanged", false, 0, true},
                                           PreviewCase{"a file manager's, photo modified since", false, 10, false}));

// The canvas's pictures: a photo decoded once leaves a preview in the
// shared store; a preview there is drawn instead of decoding the photo;
// once the photo changes, its old preview is not drawn.
TEST_F(SharedThumbnails, TheCanvasDrawsCurrentSharedPreviewsAndDecodesChangedPhotos)
{
    KXThumbnailCache* cache = KXThumbnailCache::instance();
    cache->clear();
    const QString path = photo(QStringLiteral("bild.jpg"), Qt::red);
    EXPECT_TRUE(looksLike(cache->thumbnail(path, QSize(200, 150)), Qt::red));
    EXPECT_TRUE(QFileInfo::exists(KXSharedThumbnails::fileOf(path, QStringLiteral("large"))));

    // As if a file manager had made it: the same photo, another picture.
    ASSERT_TRUE(KXSharedThumbnails::store(path, filled({256, 192}, Qt::green)));
    cache->clear();
    const QImage shared = cache->thumbnail(path, QSize(200, 150));
    EXPECT_TRUE(looksLike(shared, Qt::green));
    EXPECT_EQ(shared.size(), QSize(256, 192)) << "the size the frame is read at";

    photo(QStringLiteral("bild.jpg"), Qt::blue);
    moveModificationTime(path, 5);
    cache->clear();
    EXPECT_TRUE(looksLike(cache->thumbnail(path, QSize(200, 150)), Qt::blue));
    cache->clear();
}
