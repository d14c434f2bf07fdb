#pragma once

#include "KXMonitoredCache.h"
#include "KXSingleton.h"

// SVG renderers of cliparts and frames, by file.
class KXSVGImageRendererCache : public KXMonitoredCache, public KXSingleton<KXSVGImageRendererCache>
{
    friend class KXSingleton<KXSVGImageRendererCache>;

private:
    KXSVGImageRendererCache() : KXMonitoredCache(qint64(32) * 1024 * 1024) {}
};
