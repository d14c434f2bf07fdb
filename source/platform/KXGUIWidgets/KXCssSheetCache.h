/*
 * Sets up a cache that only its singleton base can create, passing 8388608 to KXMonitoredCache.
 */
#pragma once

#include "KXMonitoredCache.h"
#include "KXSingleton.h"

// Parsed style sheets by file.
class KXCssSheetCache : public KXMonitoredCache, public KXSingleton<KXCssSheetCache>
{
    friend class KXSingleton<KXCssSheetCache>;

private:
    KXCssSheetCache() : KXMonitoredCache(qint64(8) * 1024 * 1024) {}
};
