#pragma once

#include <QtGlobal>

// What an in-memory cache tells a diagnostic view about itself. Sizes are
// in bytes.
class KXCacheMonitoringInterface
{
public:
    virtual ~KXCacheMonitoringInterface() = default;
    virtual qint64 maximumCacheSize() const = 0;
    virtual qint64 currentCacheSize() const = 0;
    virtual void clearCache() = 0;
};
