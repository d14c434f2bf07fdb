#pragma once

#include "KXMonitoredCache.h"
#include "KXSingleton.h"

// The style sheets of the skins, by name.
class KXCssSheetRegistry : public KXMonitoredCache, public KXSingleton<KXCssSheetRegistry>
{
    friend class KXSingleton<KXCssSheetRegistry>;

private:
    KXCssSheetRegistry() : KXMonitoredCache(qint64(4) * 1024 * 1024) {}
};
