#pragma once

#include "KXMonitoredCache.h"
#include "KXSingleton.h"

// Thumbnails of layout templates, by template and size.
class KXTemplateThumbnailCache : public KXMonitoredCache, public KXSingleton<KXTemplateThumbnailCache>
{
    friend class KXSingleton<KXTemplateThumbnailCache>;

private:
    KXTemplateThumbnailCache() : KXMonitoredCache(qint64(32) * 1024 * 1024) {}
};
