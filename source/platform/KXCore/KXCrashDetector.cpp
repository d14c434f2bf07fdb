#include "KXCrashDetector.h"

#include "KXDirectoryConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <unistd.h>

namespace {
QString markerFile(qint64 processId, const QString& suffix)
{
    return KXCrashDetector::runsDirectory() + QStringLiteral("/%1.%2").arg(processId).arg(suffix);
}

qint64 currentProcessId()
{
    return static_cast<qint64>(::getpid());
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
    return processId == currentProcessId() || QFileInfo::exists(QStringLiteral("/proc/%1").arg(processId));
}

void KXCrashDetector::start()
{
    QFile marker(markerFile(currentProcessId(), QStringLiteral("run")));
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8());
    myRunning = true;
}

void KXCrashDetector::end()
{
    QFile::remove(markerFile(currentProcessId(), QStringLiteral("run")));
    myRunning = false;
}

QList<KXCrashDetectorEntry> KXCrashDetector::unreportedCrashes() const
{
    QList<KXCrashDetectorEntry> crashes;
    const QFileInfoList markers = QDir(runsDirectory()).entryInfoList({QStringLiteral("*.run")}, QDir::Files, QDir::Name);
    for (const QFileInfo& marker : markers) {
        bool ok = false;
        const qint64 processId = marker.completeBaseName().toLongLong(&ok);
        if (!ok || processIsAlive(processId) || QFileInfo::exists(markerFile(processId, QStringLiteral("reported"))))
            continue;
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
    static const QRegularExpression processSuffix(QStringLiteral("_(\\d+)$"));
    QFileInfoList deletable;
    const QFileInfoList folders = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& candidate : folders) {
        const QRegularExpressionMatch match = processSuffix.match(candidate.fileName());
        if (!match.hasMatch())
            continue;
        const qint64 processId = match.captured(1).toLongLong();
        // A crashed run's region stays for the recovery until it is reported.
        const bool crashedUnreported = QFileInfo::exists(markerFile(processId, QStringLiteral("run")))
                                       && !QFileInfo::exists(markerFile(processId, QStringLiteral("reported")));
        if (!processIsAlive(processId) && !crashedUnreported)
            deletable << candidate;
    }
    return deletable;
}
