/*
 * Keeps the cache limit and the clearing permission in atomics and hands out three monitors, each
 * created on first use and then shared. Limit, current size and clearing concern the drawable
 * monitor alone.
 */
#include "KXFotoCacheManager.h"

#include "KXMonitoredCache.h"

#include <atomic>

namespace {
std::atomic<qint64> theMaximum{0};
std::atomic<bool> theClearAllowed{true};
}

void KXFotoCacheManager::setMaximumCacheSize(qint64 bytes)
{
    theMaximum = bytes;
    fotoCacheDrawableMonitor()->setMaximumCacheSize(bytes);
}

qint64 KXFotoCacheManager::maximumCacheSize()
{
    return theMaximum;
}

KXMonitoredCache* KXFotoCacheManager::fotoCacheDrawableMonitor()
{
    // Starts at 0, as theMaximum does, until setMaximumCacheSize passes on another limit.
    static KXMonitoredCache drawables(0);
    return &drawables;
}

KXMonitoredCache* KXFotoCacheManager::retrieverCacheMonitor()
{
    // The cast makes the product 64 bits wide, like the byte counts elsewhere here.
    static KXMonitoredCache retrievers(qint64(16) * 1024 * 1024);
    return &retrievers;
}

KXMonitoredCache* KXFotoCacheManager::fotoMetaDataCacheMonitor()
{
    static KXMonitoredCache metaData(qint64(8) * 1024 * 1024);
    return &metaData;
}

void KXFotoCacheManager::setCacheClearAllowed(bool allowed)
{
    theClearAllowed = allowed;
}

bool KXFotoCacheManager::isCacheClearAllowed()
{
    return theClearAllowed;
}

qint64 KXFotoCacheManager::currentFotoCacheSize()
{
    return fotoCacheDrawableMonitor()->currentCacheSize();
}

void KXFotoCacheManager::clearCache()
{
    fotoCacheDrawableMonitor()->clearCache();
}
