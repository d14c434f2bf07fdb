#pragma once

#include "KXCacheMonitoringInterface.h"

#include <QHash>
#include <QMutex>
#include <QString>

// The bookkeeping of an in-memory cache as the platform's caches share it:
// entries by key with their size in bytes, a maximum, and clearing. What an
// entry holds is the owning cache's business.
class KXMonitoredCache : public KXCacheMonitoringInterface
{
public:
    explicit KXMonitoredCache(qint64 maximum) : myMaximum(maximum) {}

    qint64 maximumCacheSize() const override
    {
        QMutexLocker locker(&myMutex);
        return myMaximum;
    }
    qint64 currentCacheSize() const override
    {
        QMutexLocker locker(&myMutex);
        return myCurrent;
    }
    void clearCache() override
    {
        QMutexLocker locker(&myMutex);
        mySizes.clear();
        myCurrent = 0;
    }

    void setMaximumCacheSize(qint64 maximum)
    {
        QMutexLocker locker(&myMutex);
        myMaximum = maximum;
    }
    // Records an entry of the given size, replacing one with the same key.
    void insertEntry(const QString& key, qint64 bytes)
    {
        QMutexLocker locker(&myMutex);
        myCurrent += bytes - mySizes.value(key, 0);
        mySizes.insert(key, bytes);
    }
    void removeEntry(const QString& key)
    {
        QMutexLocker locker(&myMutex);
        myCurrent -= mySizes.take(key);
    }

private:
    mutable QMutex myMutex;
    QHash<QString, qint64> mySizes;
    qint64 myMaximum;
    qint64 myCurrent = 0;
};
