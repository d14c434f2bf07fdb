#include "KXFotoInfoReader.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMutex>

#include <exiv2/exiv2.hpp>

namespace {
void prepareExiv2Once()
{
    // The XMP toolkit must be set up once before threads read files; the
    // library's own warnings about odd files would flood the log.
    static QMutex mutex;
    static bool prepared = false;
    QMutexLocker lock(&mutex);
    if (prepared)
        return;
    Exiv2::XmpParser::initialize();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    prepared = true;
}

QDateTime exifDate(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end())
        return QDateTime();
    return QDateTime::fromString(QString::fromStdString(found->toString()).trimmed(),
                                 QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}
}

QDateTime KXFotoInfoReader::captureDate(const QString& path)
{
    prepareExiv2Once();
    // Exiv2 reports unreadable or foreign files by throwing; here that only
    // means the date is unknown.
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if (!image.get())
            return QDateTime();
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        const QDateTime original = exifDate(exif, "Exif.Photo.DateTimeOriginal");
        return original.isValid() ? original : exifDate(exif, "Exif.Image.DateTime");
    } catch (const Exiv2::AnyError&) {
        return QDateTime();
    } catch (const std::exception&) {
        return QDateTime();
    }
}

KXFotoInfo KXFotoInfoReader::read(const QString& path)
{
    KXFotoInfo info;
    info.foto = KXFoto(path);
    info.fileDate = QFileInfo(path).lastModified();
    info.captureDate = captureDate(path);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    info.pixelSize = reader.size();
    return info;
}
