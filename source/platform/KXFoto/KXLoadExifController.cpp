/*
 * Caches capture times by photo path, together with the file's modification time, which must still
 * match for an entry to be used. loadExifData fills the cache by calling pictureTaken for each
 * photo, so later calls need not open the file.
 */
#include "KXLoadExifController.h"

#include "KXMetaData.h"
#include "KXProgressDialogController.h"

#include <QFileInfo>

QReadWriteLock KXLoadExifController::ourLock;
QHash<QString, KXLoadExifController::Entry> KXLoadExifController::ourTimes;

QDateTime KXLoadExifController::readCaptureTime(const QFileInfo& file)
{
    if (!file.isFile())
        return QDateTime();
    const QDateTime taken = KXMetaData::read(KXMediaDescriptor(file, KXVideoFrameIndex())).captureTime();
    return taken.isValid() ? taken : file.lastModified();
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
    // Noted before the reading, so a file changed meanwhile no longer matches its entry and is
    // read again.
    const QDateTime modified = file.lastModified();
    {
        QReadLocker locker(&ourLock);
        const auto found = ourTimes.constFind(foto.path());
        if (found != ourTimes.constEnd() && found->fileModified == modified)
            return found->taken;
    }
    // Read with no lock held, so other threads can go on; two may read the same photo, and the
    // later insert replaces the earlier.
    const QDateTime taken = readCaptureTime(file);
    // A missing file leaves no entry and is tried again next time.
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
        // Checked after the photo is read, so cancelling during the last one still returns false.
        if (progress->wasCancelled()) {
            complete = false;
            break;
        }
    }
    if (progress)
        progress->closeProgress();
    return complete;
}
