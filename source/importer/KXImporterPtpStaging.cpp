/*
 * Mirrors a camera's media files into a cache folder and returns the photos found there. read()
 * opens a session, lists the camera's files, maps each to a local path and fetches those that
 * isStaged() does not recognise. Files that are no longer wanted are then removed and the folder
 * is scanned. A single file that fails is counted and the rest go on, whereas a failed listing or
 * a stop returns an empty list.
 */
#include "KXImporterPtpStaging.h"

#include "KXImporterFolderScan.h"
#include "KXImporterPtpSession.h"
#include "KXSafeFileName.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <sys/time.h>

namespace {
QString stagingTr(const char* text)
{
    return QCoreApplication::translate("KXImporterPtpStaging", text);
}

// Compares only what the camera told: with size -1 the time alone decides, without a time the size
// alone, and with neither an existing file is enough. Times are compared in whole seconds, since
// keepTime() sets no fractions.
bool isStaged(const QFileInfo& local, const KXImporterPtpSession::File& file)
{
    if (!local.isFile())
        return false;
    if (file.size >= 0 && local.size() != file.size)
        return false;
    return !file.modified.isValid() || local.lastModified().toSecsSinceEpoch() == file.modified.toSecsSinceEpoch();
}

// The fetched file keeps the camera's time: a photo without capture time is
// dated by it, in the list and in the record of what was imported.
void keepTime(const QString& path, const QDateTime& modified)
{
    if (!modified.isValid())
        return;
    const timeval times[2] = {{time_t(modified.toSecsSinceEpoch()), 0}, {time_t(modified.toSecsSinceEpoch()), 0}};
    utimes(QFile::encodeName(path).constData(), times);
}

bool fetchInto(KXImporterPtpSession& session, const KXImporterPtpSession::File& file, const QString& path,
               QString* error)
{
    const QFileInfo local(path);
    if (!QDir().mkpath(local.absolutePath())) {
        *error = stagingTr("Die Datei %1 der Kamera konnte nicht zwischengespeichert werden.").arg(file.name);
        return false;
    }
    // Hidden while it is written: the folder scan skips hidden files.
    const QString part = local.absolutePath() + QStringLiteral("/.") + local.fileName() + QStringLiteral(".part");
    if (!session.fetch(file, part, error)) {
        QFile::remove(part);
        return false;
    }
    // QFile::rename() does not replace an existing file, so the outdated copy has to go first.
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        *error = stagingTr("Die Datei %1 der Kamera konnte nicht zwischengespeichert werden.").arg(file.name);
        return false;
    }
    // If the time is not set, the next read finds a different one and fetches the file again.
    keepTime(path, file.modified);
    return true;
}

// The camera's folders below the cache folder, each name made safe, so
// that no name of the device reaches outside it.
QString stagedPath(const QDir& folder, const KXImporterPtpSession::File& file)
{
    // The folder is split at its slashes and each part goes through baseName() by itself; a file
    // in the camera's root lands directly in the cache folder.
    QString path = folder.absolutePath();
    for (const QString& part : file.folder.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        path += QLatin1Char('/') + KXSafeFileName::baseName(part, QStringLiteral("Ordner"));
    return path + QLatin1Char('/') + KXSafeFileName::baseName(file.name, QStringLiteral("Datei"));
}

void removeAllBut(const QDir& folder, const QSet<QString>& kept)
{
    // Hidden files are included, so that a ".part" file left by an interrupted run is removed too.
    // Emptied folders stay.
    QDirIterator it(folder.absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!kept.contains(path))
            QFile::remove(path);
    }
}
}

QDir KXImporterPtpStaging::folderFor(const KXImporterPtpCamera& camera)
{
    // The digest keeps two models apart whose safe names are alike.
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(camera.model().toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    const QString name = KXSafeFileName::baseName(camera.model(), QStringLiteral("Kamera")) + QLatin1Char('-') + digest;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/Kamerafotos/")
                + name);
}

KXFotoInfoList KXImporterPtpStaging::read(const KXImporterPtpCamera& camera, int generation,
                                          const std::atomic<int>* counter, QString* error)
{
    // With generation 3, a counter that moves to 4 stops the work; without a counter nothing does.
    // The session asks the same test while it waits for the camera.
    const auto stopped = [generation, counter] { return counter && counter->load() != generation; };
    KXImporterPtpSession session(stopped);
    QList<KXImporterPtpSession::File> files;
    if (!session.open(camera, error) || !session.listFiles(&files, error))
        return KXFotoInfoList();

    const QDir folder = folderFor(camera);
    QSet<QString> staged;
    int failed = 0;
    QString firstReason;
    for (const KXImporterPtpSession::File& file : qAsConst(files)) {
        if (stopped())
            return KXFotoInfoList();
        const QString path = stagedPath(folder, file);
        if (!KXImporterFolderScan::isMediaFile(path))
            continue;
        QString reason;
        if (isStaged(QFileInfo(path), file) || fetchInto(session, file, path, &reason)) {
            staged.insert(path);
        } else {
            ++failed;
            if (firstReason.isEmpty())
                firstReason = reason;
        }
    }
    // Must come before the removal: after a stop the set of staged files can be incomplete, and
    // files staged earlier would be deleted.
    if (stopped())
        return KXFotoInfoList();
    // A file whose new fetch failed is not in the set, so its outdated copy goes as well and is
    // not listed.
    removeAllBut(folder, staged);
    if (failed == 1)
        *error = stagingTr("Eine Datei konnte nicht von der Kamera gelesen werden: %1").arg(firstReason);
    else if (failed > 1)
        *error = stagingTr("%1 Dateien konnten nicht von der Kamera gelesen werden: %2").arg(failed).arg(firstReason);
    return KXImporterFolderScan::scan(folder, generation, counter);
}
