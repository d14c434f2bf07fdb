#include "KXMetaData.h"

#include <QFile>
#include <QMutex>

// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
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

double exifRational(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->count() == 0)
        return 0.0;
    const Exiv2::Rational value = found->toRational(0);
    return value.second == 0 ? 0.0 : double(value.first) / value.second;
}
}

KXMetaData KXMetaData::read(const KXMediaDescriptor& media)
{
    KXMetaData data;
    const QString path = media.fileInfo().absoluteFilePath();
    if (!media.fileInfo().isFile())
        return data;
    prepareExiv2Once();
    // Exiv2 reports unreadable or foreign files by throwing; here that only
    // means the file tells nothing.
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        if (!image.get())
            return data;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        data.myCaptureTime = exifDate(exif, "Exif.Photo.DateTimeOriginal");
        if (!data.myCaptureTime.isValid())
            data.myCaptureTime = exifDate(exif, "Exif.Image.DateTime");
        data.myDigitalZoomRatio = exifRational(exif, "Exif.Photo.DigitalZoomRatio");
    } catch (const std::exception&) {
        return KXMetaData();
    }
    return data;
}

#pragma GCC diagnostic pop
