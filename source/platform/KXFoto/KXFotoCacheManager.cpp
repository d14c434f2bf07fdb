#include "KXFotoCacheManager.h"

#include <atomic>

namespace {
std::atomic<qint64> theMaximum{0};
}

void KXFotoCacheManager::setMaximumCacheSize(qint64 bytes)
{
    theMaximum = bytes;
}

qint64 KXFotoCacheManager::maximumCacheSize()
{
    return theMaximum;
}
