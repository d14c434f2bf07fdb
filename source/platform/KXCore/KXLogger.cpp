#include "KXLogger.h"

#include "KXDirectoryConfig.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

void KXLogger::legacyLog(const QString& line)
{
    write(line);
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
    if (!myLogging)
        return;
    if (!myFile.isOpen()) {
        if (myPath.isEmpty())
            myPath = KXDirectoryConfig::logDirectory() + QStringLiteral("/tav.log");
        QDir().mkpath(QFileInfo(myPath).absolutePath());
        myFile.setFileName(myPath);
        if (!myFile.open(QIODevice::Append | QIODevice::Text))
            return;
    }
    const QString stamped = QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + line + QLatin1Char('\n');
    myFile.write(stamped.toUtf8());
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
    myLogging = enabled;
}

void KXLogger::closeFile()
{
    QMutexLocker locker(&myMutex);
    myFile.close();
}
