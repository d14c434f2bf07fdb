#pragma once

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QSize>
#include <QString>

#include <string>

// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

// JPEG photos whose EXIF data the test writes with Exiv2, as a camera
// would. A test program using this links PkgConfig::EXIV2.
namespace KXExifPhotos {

// Writes a plain JPEG of the pixel size; its absolute path.
inline QString writeJpeg(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    image.save(path, "JPG");
    return QFileInfo(path).absoluteFilePath();
}

// Sets one EXIF entry of the file from its text form ("2/1" for a
// rational, "2021:07:14 10:30:00" for a date).
inline void writeExif(const QString& path, const char* key, const char* value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    image->exifData()[key] = std::string(value);
    image->writeMetadata();
#pragma GCC diagnostic pop
}

// The text form of one EXIF or XMP ("Xmp.…") entry of the file; empty
// when it has none.
inline QString readMetadata(const QString& path, const std::string& key)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    if (key.compare(0, 4, "Xmp.") == 0) {
        const auto found = image->xmpData().findKey(Exiv2::XmpKey(key));
        return found == image->xmpData().end() ? QString() : QString::fromStdString(found->toString());
    }
    const auto found = image->exifData().findKey(Exiv2::ExifKey(key));
    return found == image->exifData().end() ? QString() : QString::fromStdString(found->toString());
#pragma GCC diagnostic pop
}

// Sets one XMP entry of the file from its text form.
inline void writeXmp(const QString& path, const char* key, const char* value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
    image->readMetadata();
    image->xmpData()[key] = std::string(value);
    image->writeMetadata();
#pragma GCC diagnostic pop
}

// A JPEG of the size whose camera zoomed digitally by the ratio, given as
// the EXIF rational text ("2/1", "0/1"); without a ratio the entry is left out.
inline QString writeZoomedJpeg(const QString& path, const QSize& size, const char* ratio)
{
    const QString written = writeJpeg(path, size);
    if (ratio)
        writeExif(written, "Exif.Photo.DigitalZoomRatio", ratio);
    return written;
}

// A HEIC photo as a phone writes it, made with libheif's heif-enc from a
// JPEG with the given EXIF entries (key, value); its absolute path, or an
// empty text when heif-enc failed.
inline QString writeHeic(const QString& path, const QSize& size,
                         const QList<QPair<const char*, const char*>>& exif = {})
{
    const QString jpeg = writeJpeg(path + QStringLiteral(".jpg"), size);
    for (const auto& entry : exif)
        writeExif(jpeg, entry.first, entry.second);
    QProcess encoder;
    encoder.start(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("60"), jpeg, QStringLiteral("-o"), path});
    const bool made = encoder.waitForFinished(30000) && encoder.exitStatus() == QProcess::NormalExit
                      && encoder.exitCode() == 0;
    QFile::remove(jpeg);
    return made ? QFileInfo(path).absoluteFilePath() : QString();
}

}
