/*
 * Passes size queries and clear requests on to one cache. It keeps nothing but the pointer, so the
 * cache must outlive the wrapper's use.
 */
#include "KXCacheWatcherMonitorWrapper.h"

#include "KXCacheMonitoringInterface.h"

KXCacheWatcherMonitorWrapper::KXCacheWatcherMonitorWrapper(KXCacheMonitoringInterface* monitor, QObject* parent)
    : QObject(parent), myMonitor(monitor)
{
}

qint64 KXCacheWatcherMonitorWrapper::maximumCacheSize() const
{
    return myMonitor->maximumCacheSize();
}

qint64 KXCacheWatcherMonitorWrapper::currentCacheSize() const
{
    return myMonitor->currentCacheSize();
}

void KXCacheWatcherMonitorWrapper::clearCache()
{
    myMonitor->clearCache();
}
