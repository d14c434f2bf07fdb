/*
 * Decides which path the cart file names for a photo: the copy once it is complete, otherwise the
 * photo itself. pathToSave() derives the copy's name, compares mySources and the status registry,
 * and schedules a copy if none is usable or running. Saving again later therefore picks up a copy
 * that has finished meanwhile.
 */
#include "KXCartPhotoCopies.h"

#include "KXBackgroundJobCopyFoto.h"
#include "KXBackgroundJobManager.h"
#include "KXBackgroundTask.h"
#include "KXDirectoryConfig.h"
#include "KXFotoStatusRegistry.h"
#include "KXOrderItem.h"

#include <QDir>

namespace {
const int COPY_PRIORITY = 4;
}

QString KXCartPhotoCopies::folder()
{
    return QDir(KXDirectoryConfig::fotoOrderPath()).absolutePath();
}

bool KXCartPhotoCopies::liesInFolder(const QString& path)
{
    // The slash keeps a neighbour such as "/data/fotos2/a.jpg" from counting as inside
    // "/data/fotos".
    return QFileInfo(path).absoluteFilePath().startsWith(folder() + QLatin1Char('/'));
}

QString KXCartPhotoCopies::pathToSave(const KXOrderItem& position, const KXFoto& photo)
{
    if (!photo.isValid() || liesInFolder(photo.path()))
        return photo.path();
    const KXFoto copy(copyPath(position, photo));
    const int status = KXFotoStatusRegistry::instance()->manifestationStatus(copy);
    if (mySources.value(copy.path()) == photo.path()) {
        if (status == KXFotoStatusRegistry::Manifested && copy.exists())
            return copy.path();
        // A running copy may be incomplete, so the photo is named and no second job is started.
        if (status == KXFotoStatusRegistry::InProgress)
            return photo.path();
    }
    // Not made in this run (a file of that name may be left from another
    // photo), or the last try failed: made anew.
    schedule(photo, copy);
    // Asked again because schedule() makes the copy at once during shutdown, and this save may be
    // the last to name it.
    const bool made = KXFotoStatusRegistry::instance()->manifestationStatus(copy) == KXFotoStatusRegistry::Manifested;
    return made ? copy.path() : photo.path();
}

QString KXCartPhotoCopies::scheduledCopy(const KXOrderItem& position, const KXFoto& photo) const
{
    const QString copy = copyPath(position, photo);
    return mySources.value(copy) == photo.path() ? copy : QString();
}

QString KXCartPhotoCopies::copyPath(const KXOrderItem& position, const KXFoto& photo) const
{
    const QDir copies(folder());
    // The file name is filled in last, so a "%1" inside it is not taken for a place to fill.
    QString path = copies.filePath(QStringLiteral("%1_%2").arg(position.ID()).arg(photo.fileName()));
    // For position 12 and "a.jpg" the first try is "12_a.jpg"; if that is reserved, "12_2_a.jpg",
    // then "12_3_a.jpg".
    for (int n = 2; myReserved.contains(path); ++n)
        path = copies.filePath(QStringLiteral("%1_%2_%3").arg(position.ID()).arg(n).arg(photo.fileName()));
    return path;
}

void KXCartPhotoCopies::schedule(const KXFoto& photo, const KXFoto& copy)
{
    mySources.insert(copy.path(), photo.path());
    const KXBackgroundJobCopyFoto job(photo, copy);
    KXBackgroundJobManager* jobs = KXBackgroundJobManager::instance();
    // At quit the job runner takes nothing more: the copy is made at once.
    if (jobs->isShuttingDown()) {
        job.doStuff();
        return;
    }
    KXBackgroundTask task;
    task.addJob(job);
    jobs->schedule(task, COPY_PRIORITY);
}
