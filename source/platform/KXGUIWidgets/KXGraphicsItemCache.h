#pragma once

#include "KXMonitoredCache.h"
#include "KXSingleton.h"

// Rendered graphics items of the page canvas.
class KXGraphicsItemCache : public KXMonitoredCache, public KXSingleton<KXGraphicsItemCache>
{
    friend class KXSingleton<KXGraphicsItemCache>;

private:
    KXGraphicsItemCache() : KXMonitoredCache(qint64(64) * 1024 * 1024) {}
};
