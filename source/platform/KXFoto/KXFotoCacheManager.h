#pragma once

#include <QtGlobal>

class KXMonitoredCache;

// Bounds the memory of cached photo images.
class KXFotoCacheManager
{
public:
    static void setMaximumCacheSize(qint64 bytes);
    static qint64 maximumCacheSize();
    // While an order is produced its photos stay cached: nothing clears
    // the caches until it is allowed again.
    static void setCacheClearAllowed(bool allowed);
    static bool isCacheClearAllowed();
    // The three photo caches as a diagnostic view watches them; the
    // drawable cache is the one the maximum above bounds.
    static KXMonitoredCache* fotoCacheDrawableMonitor();
    // What the bounded cache holds now, in bytes, and emptying it.
    static qint64 currentFotoCacheSize();
    static void clearCache();
    static KXMonitoredCache* retrieverCacheMonitor();
    static KXMonitoredCache* fotoMetaDataCacheMonitor();
};
