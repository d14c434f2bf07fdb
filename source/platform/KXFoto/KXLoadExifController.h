#pragma once

#include "KXFoto.h"

#include <QDateTime>
#include <QHash>
#include <QReadWriteLock>

class KXProgressDialogController;
class QWidget;

// Reads when photos were taken and keeps it for later questions (grouping
// photos into the occasions they were taken at asks for it).
// The capture time is the photo's EXIF date (KXMetaData::captureTime), for
// photos without one the file's last modification.
// A kept time is read again when the file has changed since.
class KXLoadExifController
{
public:
    // Reads the capture times of the photos not known yet, one progress step
    // a photo under the text; false when the user cancelled, keeping what
    // was read until then.
    static bool loadExifData(const KXFotoList& fotos, KXProgressDialogController* progress, QWidget* parent,
                             const QString& text);
    // The photo's capture time, read now when not known yet; invalid when
    // its file is missing.
    static QDateTime pictureTaken(const KXFoto& foto);
    // Whether the time is known without reading the file again.
    static bool isKnown(const KXFoto& foto);

private:
    struct Entry
    {
        QDateTime fileModified;
        QDateTime taken;
    };
    static QDateTime readCaptureTime(const QFileInfo& file);

    static QReadWriteLock ourLock;
    static QHash<QString, Entry> ourTimes;
};
