#pragma once

#include <QDateTime>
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

private:
    qint64 myProcessId = -1;
    QDateTime myCrashTime;
    QString mySafeContainerDir;
};
