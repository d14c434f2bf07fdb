#pragma once

#include <QObject>

class KXCacheMonitoringInterface;

// Lets a button's signal reach one cache: forwards to the cache's
// monitoring interface, which it does not own.
class KXCacheWatcherMonitorWrapper : public QObject
{
    Q_OBJECT

public:
    KXCacheWatcherMonitorWrapper(KXCacheMonitoringInterface* monitor, QObject* parent);

    qint64 maximumCacheSize() const;
    qint64 currentCacheSize() const;

public slots:
    void clearCache();

private:
    KXCacheMonitoringInterface* myMonitor;
};
