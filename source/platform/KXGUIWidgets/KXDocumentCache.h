#pragma once

#include "KXMonitoredCache.h"
#include "KXSingleton.h"

// Parsed XML documents of the bundled resources, by file.
class KXDocumentCache : public KXMonitoredCache, public KXSingleton<KXDocumentCache>
{
    friend class KXSingleton<KXDocumentCache>;

private:
    KXDocumentCache() : KXMonitoredCache(qint64(16) * 1024 * 1024) {}
};
