#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One program at a time on a data folder: tav, process-order and produce
// take the lock file "tav.lock" of the data folder at start and hold it
// until they end, so that two of them never write one cart, one set of
// settings or one order log. A lock left by a process that is gone (a
// crash, a kill) is taken over; one held by a running program is never
// taken, however old it is.
class KXDataFolderLock
{
public:
    explicit KXDataFolderLock(const QString& dataFolder);
    ~KXDataFolderLock();
    KXDataFolderLock(const KXDataFolderLock&) = delete;
    KXDataFolderLock& operator=(const KXDataFolderLock&) = delete;

    static QString lockFile(const QString& dataFolder);

    // True when this program holds the lock now (also when it did already).
    bool tryLock();
    bool isLocked() const;
    void unlock();
    QString dataFolder() const { return myDataFolder; }
    // The program that holds the lock when tryLock() failed, as "tav
    // (Prozess 1234)"; empty when it cannot be told.
    QString holder() const;
    // Its process id; 0 when it cannot be told.
    qint64 holderProcessId() const;

private:
    QString myDataFolder;
    std::unique_ptr<QLockFile> myLock;
};
