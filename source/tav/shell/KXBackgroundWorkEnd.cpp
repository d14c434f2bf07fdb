#include "KXBackgroundWorkEnd.h"

#include "KXBackgroundJobManager.h"
#include "KXCartPreviewWriter.h"
#include "KXOpenedPhotosCheck.h"
#include "KXOwnThreadPool.h"
#include "KXThumbnailCache.h"

void KXBackgroundWorkEnd::endNow()
{
    if (KXCartPreviewWriter::exists())
        KXCartPreviewWriter::instance()->finishAll();
    if (KXThumbnailCache::exists())
        KXThumbnailCache::instance()->stopReading();
    if (KXOpenedPhotosCheck::exists())
        KXOpenedPhotosCheck::instance()->stop();
    if (KXBackgroundJobManager::exists())
        KXBackgroundJobManager::prepareShutdown();
    // Qt's shared pool and the pools of one kind of work each (the network
    // threads with their connections, the cart saves, the photo checks).
    KXOwnThreadPool::endAll();
}
