/*
 * Sets the current program log aside under a dated name, deletes the original and then thins out
 * the older dated logs in the same folder.
 */
#include "KXSentLogArchive.h"

#include "KXDirectoryConfig.h"
#include "KXLogger.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString PREFIX = QStringLiteral("tav-sent-");
const QString SUFFIX = QStringLiteral(".log");
}

QString KXSentLogArchive::keepAndRestart(const QDateTime& now)
{
    KXLogger* logger = KXLogger::instance();
    const QString current = logger->logFile();
    // Without a file name from the logger, the default path in the log directory is used.
    const QFileInfo log(current.isEmpty() ? KXDirectoryConfig::logDirectory() + QStringLiteral("/tav.log") : current);
    const QDir folder = log.absoluteDir();
    const QString target = freeName(folder, now);
    // The log is deleted only after the copy succeeded, so a failed copy loses nothing.
    if (!logger->copyLogTo(QFileInfo(target)))
        return QString();
    logger->deleteLog();
    removeOldest(folder);
    return target;
}

QStringList KXSentLogArchive::keptLogs(const QDir& folder)
{
    // The names carry date and time, so their order is their age.
    QStringList names = folder.entryList({PREFIX + QLatin1Char('*') + SUFFIX}, QDir::Files, QDir::Name);
    // entryList gives bare names; removal needs full paths to work from any current directory.
    for (QString& name : names)
        name = folder.absoluteFilePath(name);
    return names;
}

QString KXSentLogArchive::freeName(const QDir& folder, const QDateTime& now)
{
    const QString stem = PREFIX + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = folder.absoluteFilePath(stem + SUFFIX);
    // Two orders within one second: "_2" sorts after the plain name.
    for (int n = 2; QFile::exists(name); ++n)
        name = folder.absoluteFilePath(stem + QStringLiteral("_%1").arg(n) + SUFFIX);
    return name;
}

void KXSentLogArchive::removeOldest(const QDir& folder)
{
    const QStringList logs = keptLogs(folder);
    // With 7 logs and 5 to keep, the indexes 0 and 1 go; with 5 or fewer the loop doesn't run.
    for (int i = 0; i < logs.size() - KEPT_LOGS; ++i)
        QFile::remove(logs.at(i));
}
