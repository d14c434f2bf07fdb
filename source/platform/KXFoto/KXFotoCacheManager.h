#pragma once

#include <QtGlobal>

// Bounds the memory of cached photo images.
class KXFotoCacheManager
{
public:
    static void setMaximumCacheSize(qint64 bytes);
    static qint64 maximumCacheSize();
};
