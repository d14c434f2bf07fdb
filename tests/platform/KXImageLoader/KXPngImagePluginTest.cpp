#include "KXMappedFiles.h"
#include "KXPngImageHandler.h"
#include "KXPngImagePlugin.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
int mappedImagePlugins()
{
    return kxMappedFiles().count("/imageformats/");
}

// Every pixel its own colour and opacity: a read that is off by a row,
// a channel or the alpha shows.
QImage sample()
{
    QImage image(13, 7, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 19, y * 36, (x + y) * 12, 255 - x * 5));
    return image;
}

QByteArray writtenWithTitle(const QImage& image, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setText(QStringLiteral("Title"), QStringLiteral("Hallo Welt"));
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
}
}

// The program's first icons are PNG files read by their names: no other
// image plugin comes with them. (Run alone, as CTest runs it, the process
// has mapped none before; in a run of all tests an earlier one may have.)
TEST(PngImagePlugin, APngReadByItsFileNameBringsNoOtherImagePlugin)
{
    QFile icon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png"));
    ASSERT_TRUE(icon.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("pfeil.png"), icon.readAll());

    const int before = mappedImagePlugins();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(mappedImagePlugins(), before);
}

TEST(PngImagePlugin, IsRegisteredWithQtsPlugins)
{
    bool found = false;
    for (QObject* plugin : QPluginLoader::staticInstances())
        found = found || qobject_cast<KXPngImagePlugin*>(plugin);
    EXPECT_TRUE(found);
}

// Each way of asking reads what Qt's own PNG handler wrote, pixel for pixel,
// with its size known before and its text.
enum class Asking { ByFileName, ByDeviceGuessing, ByDeviceNamingTheFormat, NamingTheFormatWithoutGuessing };

class PngReads : public ::testing::TestWithParam<Asking>
{
};

TEST_P(PngReads, GiveQtsOwnPixelsSizeAndText)
{
    const QImage original = sample();
    const QByteArray png = writtenWithTitle(original, "png");
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("bild.png"), png);
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader;
    switch (GetParam()) {
    case Asking::ByFileName:
        reader.setFileName(path);
        break;
    case Asking::ByDeviceGuessing:
        reader.setDevice(&buffer);
        break;
    case Asking::ByDeviceNamingTheFormat:
        reader.setDevice(&buffer);
        reader.setFormat("png");
        break;
    case Asking::NamingTheFormatWithoutGuessing:
        reader.setDevice(&buffer);
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
        break;
    }
    EXPECT_TRUE(reader.canRead());
    EXPECT_EQ(reader.size(), original.size());
    EXPECT_EQ(reader.text(QStringLiteral("Title")), QStringLiteral("Hallo Welt"));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), original);
}

INSTANTIATE_TEST_SUITE_P(Ways, PngReads,
                         ::testing::Values(Asking::ByFileName, Asking::ByDeviceGuessing, Asking::ByDeviceNamingTheFormat,
                                           Asking::NamingTheFormatWithoutGuessing));

// The clip is taken from the stored picture, then scaled to the size asked.
TEST(PngImagePlugin, ClipsAndScalesAsQtDoes)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("bild.png"), writtenWithTitle(sample(), "png"));
    QImageReader reader(path);
    reader.setScaledSize(QSize(26, 14));
    reader.setClipRect(QRect(2, 2, 10, 5));
    const QImage image = reader.read();
    EXPECT_EQ(image.size(), QSize(26, 14));
}

// A file that only says it is a PNG goes on to the reader its contents
// call for; a damaged PNG is an error, not a picture.
TEST(PngImagePlugin, AJpegNamedPngIsReadAndADamagedPngFails)
{
    QTemporaryDir dir;
    const QString jpeg = writeFile(dir, QStringLiteral("foto.png"), writtenWithTitle(sample(), "jpg"));
    QImageReader jpegReader(jpeg);
    EXPECT_EQ(jpegReader.format(), "jpeg");
    EXPECT_EQ(jpegReader.read().size(), QSize(13, 7)) << jpegReader.errorString().toStdString();

    QByteArray png = writtenWithTitle(sample(), "png");
    png.truncate(png.size() / 2);
    const QString damaged = writeFile(dir, QStringLiteral("kaputt.png"), png);
    QImageReader damagedReader(damaged);
    EXPECT_TRUE(damagedReader.read().isNull());
    EXPECT_NE(damagedReader.error(), QImageReader::UnknownError);
    EXPECT_FALSE(KXPngImageHandler::readsDirectly());
}
