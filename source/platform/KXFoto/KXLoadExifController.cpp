#include "KXLoadExifController.h"

#include "KXProgressDialogController.h"

#include <QFileInfo>

#ifdef KX_HAVE_EXIV2
// Exiv2 0.27 hands out std::auto_ptr, deprecated in C++17.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#endif

QReadWriteLock KXLoadExifController::ourLock;
QHash<QString, KXLoadExifController::Entry> KXLoadExifController::ourTimes;

namespace {
#ifdef KX_HAVE_EXIV2
QDateTime exifDate(const QString& path)
{
    static const bool quiet = [] {
        // Files without metadata are common; they are no reason for log lines.
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        return true;
    }();
    (void)quiet;
    // Exiv2 reports unreadable or foreign files by exceptions; here they
    // only mean that the photo carries no date.
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(QFile::encodeName(path).constData()));
        if (!image.get())
            return QDateTime();
        image->readMetadata();
        const Exiv2::ExifData& data = image->exifData();
        for (const char* key : {"Exif.Photo.DateTimeOriginal", "Exif.Image.DateTime"}) {
            const auto found = data.findKey(Exiv2::ExifKey(key));
            if (found == data.end())
                continue;
            const QDateTime taken = QDateTime::fromString(QString::fromStdString(found->toString()).trimmed(),
                                                          QStringLiteral("yyyy:MM:dd HH:mm:ss"));
            if (taken.isValid())
                return taken;
        }
    } catch (const std::exception&) {
    }
    return QDateTime();
}
#endif
}

#ifdef KX_HAVE_EXIV2
#pragma GCC diagnostic pop
#endif

bool KXLoadExifController::readsExif()
{
#ifdef KX_HAVE_EXIV2
    return true;
#else
    return false;
#endif
}

QDateTime KXLoadExifController::readCaptureTime(const QFileInfo& file)
{
    if (!file.isFile())
        return QDateTime();
#ifdef KX_HAVE_EXIV2
    const QDateTime taken = exifDate(file.absoluteFilePath());
    if (taken.isValid())
        return taken;
#endif
    return file.lastModified();
}

bool KXLoadExifController::isKnown(const KXFoto& foto)
{
    const QFileInfo file = foto.localFileInfo();
    QReadLocker locker(&ourLock);
    const auto found = ourTimes.constFind(foto.path());
    return found != ourTimes.constEnd() && found->fileModified == file.lastModified();
}

QDateTime KXLoadExifController::pictureTaken(const KXFoto& foto)
{
    if (!foto.isValid())
        return QDateTime();
    const QFileInfo file = foto.localFileInfo();
    const QDateTime modified = file.lastModified();
    {
        QReadLocker locker(&ourLock);
        const auto found = ourTimes.constFind(foto.path());
        if (found != ourTimes.constEnd() && found->fileModified == modified)
            return found->taken;
    }
    const QDateTime taken = readCaptureTime(file);
    if (taken.isValid()) {
        QWriteLocker locker(&ourLock);
        ourTimes.insert(foto.path(), Entry{modified, taken});
    }
    return taken;
}

bool KXLoadExifController::loadExifData(const KXFotoList& fotos, KXProgressDialogController* progress,
                                        QWidget* parent, const QString& text)
{
    if (progress)
        progress->openProgress(text, fotos.size(), parent);
    bool complete = true;
    for (const KXFoto& foto : fotos) {
        pictureTaken(foto);
        if (!progress)
            continue;
        progress->advance();
        if (progress->wasCancelled()) {
            complete = false;
            break;
        }
    }
    if (progress)
        progress->closeProgress();
    return complete;
}
