#pragma once

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>

// A run of the program that did not end normally. An empty entry has pid -1.
class KXCrashDetectorEntry
{
public:
    KXCrashDetectorEntry() = default;
    KXCrashDetectorEntry(qint64 processId, const QDateTime& crashTime, const QString& safeContainerDir)
        : myProcessId(processId), myCrashTime(crashTime), mySafeContainerDir(safeContainerDir) {}

    qint64 processId() const { return myProcessId; }
    QDateTime crashTime() const { return myCrashTime; }
    QString safeContainerDir() const { return mySafeContainerDir; }
    bool isEmpty() const { return myProcessId < 0; }
    // The project's auto-save copy in the safe region: the newest project
    // file there (a run may have edited several products, the last one
    // counts); an empty file when the region holds none.
    QFileInfo autoSaveFile() const
    {
        if (mySafeContainerDir.isEmpty())
            return QFileInfo();
        const QFileInfoList files =
            QDir(mySafeContainerDir).entryInfoList({QStringLiteral("*.vbk")}, QDir::Files, QDir::Time);
        return files.isEmpty() ? QFileInfo() : files.first();
    }

private:
    qint64 myProcessId = -1;
    QDateTime myCrashTime;
    QString mySafeContainerDir;
};
