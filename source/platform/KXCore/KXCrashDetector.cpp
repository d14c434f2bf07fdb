/*
 * Keeps track of runs through small marker files, so that a later process can tell from the disk
 * alone how an earlier one ended. start() writes this run's marker and end() removes it; the
 * search methods compare the markers and the process ids in folder names with the processes in
 * /proc. Only the running flag and the current safe region are held in memory. A safe region set
 * before start() is remembered but gets no marker file at that time.
 */
#include "KXCrashDetector.h"

#include "KXDirectoryConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <unistd.h>

namespace {
// Process 4711 with suffix "run" gives "<data folder>/runs/4711.run". The runs folder is created
// on the way, so callers can open the file for writing directly.
QString markerFile(qint64 processId, const QString& suffix)
{
    return KXCrashDetector::runsDirectory() + QStringLiteral("/%1.%2").arg(processId).arg(suffix);
}

qint64 currentProcessId()
{
    return static_cast<qint64>(::getpid());
}

// The process id a safe region's name ends in; -1 for other folders.
qint64 regionProcessId(const QString& folderName)
{
    // Anchored at the end, so only the last group of digits counts: "album_3_4711" gives 4711,
    // while "album_4711_x" gives no match and thus -1.
    static const QRegularExpression processSuffix(QStringLiteral("_(\\d+)$"));
    const QRegularExpressionMatch match = processSuffix.match(folderName);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}
}

QString KXCrashDetector::runsDirectory()
{
    const QString path = KXDirectoryConfig::dataHome() + QStringLiteral("/runs");
    QDir().mkpath(path);
    return path;
}

bool KXCrashDetector::processIsAlive(qint64 processId)
{
    // This only asks whether some process has the id, not which program it is. The own id is
    // answered without looking into /proc.
    return processId == currentProcessId() || QFileInfo::exists(QStringLiteral("/proc/%1").arg(processId));
}

void KXCrashDetector::start()
{
    QFile marker(markerFile(currentProcessId(), QStringLiteral("run")));
    // Truncating replaces a marker that an earlier run with the same process id left behind. The
    // time written inside is not read back here; the crash time comes from the file's modification
    // time.
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
    myRunning = true;
}

void KXCrashDetector::end()
{
    QFile::remove(markerFile(currentProcessId(), QStringLiteral("run")));
    QFile::remove(markerFile(currentProcessId(), QStringLiteral("container")));
    myRunning = false;
}

void KXCrashDetector::setSafeContainer(const QString& folder)
{
    if (folder == mySafeContainer)
        return;
    mySafeContainer = folder;
    // Only a started run leaves markers.
    if (!myRunning)
        return;
    QFile marker(markerFile(currentProcessId(), QStringLiteral("container")));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(folder.toUtf8());
}

QList<KXCrashDetectorEntry> KXCrashDetector::unreportedCrashes() const
{
    QList<KXCrashDetectorEntry> crashes;
    const QFileInfoList markers = QDir(runsDirectory()).entryInfoList({QStringLiteral("*.run")}, QDir::Files, QDir::Name);
    for (const QFileInfo& marker : markers) {
        bool ok = false;
        const qint64 processId = marker.completeBaseName().toLongLong(&ok);
        // A marker whose base name is no number is passed over, as are runs still going on and
        // crashes that have a "reported" marker.
        if (!ok || processIsAlive(processId) || QFileInfo::exists(markerFile(processId, QStringLiteral("reported"))))
            continue;
        // The safe region stays empty in these entries, so their autoSaveFile() finds nothing;
        // findRecoverableDirectories() supplies entries with a folder.
        crashes << KXCrashDetectorEntry(processId, marker.lastModified(), QString());
    }
    return crashes;
}

void KXCrashDetector::markAsReported(qint64 processId)
{
    QFile reported(markerFile(processId, QStringLiteral("reported")));
    if (reported.open(QIODevice::WriteOnly | QIODevice::Truncate))
        reported.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
}

QFileInfoList KXCrashDetector::findDeletableDirectories(const QString& folder) const
{
    QFileInfoList deletable;
    const QFileInfoList folders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& candidate : folders) {
        const qint64 processId = regionProcessId(candidate.fileName());
        // A folder without a process id at the end of its name is never offered for deletion.
        if (processId < 0)
            continue;
        // A crashed run's region stays for the recovery until it is
        // resolved; reporting the crash at start-up comes first.
        const bool crashedUnresolved = QFileInfo::exists(markerFile(processId, QStringLiteral("run")));
        if (!processIsAlive(processId) && !crashedUnresolved)
            deletable << candidate;
    }
    return deletable;
}

QList<KXCrashDetectorEntry> KXCrashDetector::findRecoverableDirectories() const
{
    QList<KXCrashDetectorEntry> recoverable;
    const QFileInfoList folders = QDir(KXDirectoryConfig::temporaryDirectory())
                                      .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders) {
        const qint64 processId = regionProcessId(folder.fileName());
        // With findDeletableDirectories() this splits the regions of dead processes: a region
        // whose "run" marker exists is recoverable, one without it is deletable.
        if (processId < 0 || processIsAlive(processId))
            continue;
        const QFileInfo marker(markerFile(processId, QStringLiteral("run")));
        if (marker.exists())
            recoverable << KXCrashDetectorEntry(processId, marker.lastModified(), folder.absoluteFilePath());
    }
    return recoverable;
}

void KXCrashDetector::markAsResolved(const KXCrashDetectorEntry& entry)
{
    // Removing this run's own marker would make a later crash of it go unnoticed. An empty entry
    // has no markers to remove.
    if (entry.isEmpty() || entry.processId() == currentProcessId())
        return;
    QFile::remove(markerFile(entry.processId(), QStringLiteral("run")));
    QFile::remove(markerFile(entry.processId(), QStringLiteral("reported")));
    QFile::remove(markerFile(entry.processId(), QStringLiteral("container")));
}

// Only the folder is renamed; the markers of the old process stay until markAsResolved() is
// called. A null ok is allowed.
QDir KXCrashDetector::renameDirToCurrentDirectoryPraefix(const QDir& folder, bool* ok)
{
    const auto result = [ok](bool success) {
        if (ok)
            *ok = success;
    };
    const QString name = folder.dirName();
    const qint64 processId = regionProcessId(name);
    if (processId < 0 || !folder.exists()) {
        result(false);
        return folder;
    }
    // For "album_4711" and this process 5000, the name is cut after the last underscore to
    // "album_" and becomes "album_5000".
    const QString renamedName = name.left(name.lastIndexOf(QLatin1Char('_')) + 1) + QString::number(currentProcessId());
    QDir parent(folder.absolutePath());
    parent.cdUp();
    const QString renamed = parent.absoluteFilePath(renamedName);
    // The region already bears this process's id, which counts as success. Going on would let the
    // rmdir below remove it if it were empty.
    if (renamed == folder.absolutePath()) {
        result(true);
        return folder;
    }
    // An empty region of this run (nothing autosaved yet) gives way.
    parent.rmdir(renamedName);
    // rmdir takes away empty folders only, so a target that holds files survives, the rename fails
    // and the caller gets the old folder back.
    const bool renamedOk = parent.rename(name, renamedName);
    result(renamedOk);
    return renamedOk ? QDir(renamed) : folder;
}
