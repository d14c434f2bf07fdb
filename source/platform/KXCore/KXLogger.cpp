/*
 * Appends stamped lines to the log file, all of them through write(), which opens the file when
 * needed. One mutex guards the file, its path, the usage switch and the noted options. It is not
 * recursive, so code that holds it must not call a method that locks it again. Signals are emitted
 * after it is released, which lets a slot log or ask the logger in turn. After a change of path,
 * closeFile or deleteLog, the next line opens the file again.
 */
#include "KXLogger.h"

#include "KXDirectoryConfig.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void KXLogger::legacyLog(const QString& line)
{
    if (isLogging())
        write(line);
    emit newLoggedLine(line);
}

void KXLogger::logOSM(const QString& line)
{
    write(QStringLiteral("OSM ") + line);
    emit newLoggedLine(line);
}

void KXLogger::log(const QString& line)
{
    write(line);
    emit newLoggedLine(line);
}

void KXLogger::writeRaw(const QString& line)
{
    write(line);
}

void KXLogger::write(const QString& line)
{
    QMutexLocker locker(&myMutex);
    if (!myFile.isOpen()) {
        // The default path is kept once chosen; before that, logFile() answers an empty string
        // unless a path was set.
        if (myPath.isEmpty())
            myPath = KXDirectoryConfig::logDirectory() + QStringLiteral("/tav.log");
        QDir().mkpath(QFileInfo(myPath).absolutePath());
        myFile.setFileName(myPath);
        // The line is lost to the file then, though the callers that announce lines still do so;
        // the next line tries to open it again.
        if (!myFile.open(QIODevice::Append | QIODevice::Text))
            return;
    }
    const QString stamped = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + line + QLatin1Char('\n');
    myFile.write(stamped.toUtf8());
    // Flushed line by line, so that what was logged before a crash of the program is not left in
    // its buffer.
    myFile.flush();
}

void KXLogger::setLogFile(const QString& path)
{
    QMutexLocker locker(&myMutex);
    if (path == myPath)
        return;
    myFile.close();
    myPath = path;
}

QString KXLogger::logFile() const
{
    QMutexLocker locker(&myMutex);
    return myPath;
}

void KXLogger::setLogging(bool enabled)
{
    QMutexLocker locker(&myMutex);
    myUsageLogging = enabled;
}

bool KXLogger::isLogging() const
{
    QMutexLocker locker(&myMutex);
    return myUsageLogging;
}

void KXLogger::closeFile()
{
    QMutexLocker locker(&myMutex);
    myFile.close();
}

void KXLogger::deleteLog()
{
    QMutexLocker locker(&myMutex);
    // Closed before the removal: an open file would go on taking lines under Linux after its name
    // is gone, and no new log would start.
    myFile.close();
    QFile::remove(myPath.isEmpty() ? KXDirectoryConfig::logDirectory() + QStringLiteral("/tav.log") : myPath);
}

QString KXLogger::decodeLogFile(const QString& path) const
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString target = path + QStringLiteral(".txt");
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text))
        return QString();
    while (!input.atEnd()) {
        const QString line = QString::fromUtf8(input.readLine()).trimmed();
        const int blank = line.indexOf(QLatin1Char(' '));
        // The stamp reaches up to the first blank, as write() puts it. A line without one, such as
        // the second line of a longer message, is copied without a stamp. The milliseconds are
        // dropped: 14:07:09.123 becomes 14:07:09.
        const QDateTime stamp = QDateTime::fromString(line.left(blank), Qt::ISODateWithMs);
        const QString text = stamp.isValid() ? stamp.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                                   + line.mid(blank)
                                             : line;
        output.write((text + QLatin1Char('\n')).toUtf8());
    }
    // QSaveFile puts the copy in place only here, so an older copy stays whole if writing fails.
    return output.commit() ? target : QString();
}

bool KXLogger::copyLogTo(const QFileInfo& target)
{
    QMutexLocker locker(&myMutex);
    if (myFile.isOpen())
        myFile.flush();
    const QString source = myPath.isEmpty() ? KXDirectoryConfig::logDirectory() + QStringLiteral("/tav.log") : myPath;
    if (!QFileInfo::exists(source))
        return false;
    // QFile::copy does not overwrite an existing file, so an earlier copy has to go first.
    QFile::remove(target.absoluteFilePath());
    return QFile::copy(source, target.absoluteFilePath());
}

void KXLogger::noteOptionChange(const QString& name)
{
    QMutexLocker locker(&myMutex);
    if (!myChangedOptions.contains(name))
        myChangedOptions << name;
}

void KXLogger::logOptionChanges()
{
    QStringList changed;
    {
        QMutexLocker locker(&myMutex);
        // Taken out under the lock but logged after its release, because legacyLog locks the mutex
        // itself. The swap also empties the list, so a name is logged again only if it is noted
        // again.
        changed.swap(myChangedOptions);
    }
    for (const QString& name : changed)
        legacyLog(QStringLiteral("OPTION CHANGED:%1").arg(name));
}
