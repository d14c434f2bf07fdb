#include "KXOpenedPhotosCheck.h"

#include "KXAreaType.h"
#include "KXFotoChecker.h"
#include "KXModel.h"
#include "KXRequestCommon.h"

#include <QtConcurrent/QtConcurrentRun>

KXOpenedPhotosCheck::KXOpenedPhotosCheck()
{
    // One check at a time; its probes spread over the global pool.
    myPool.setMaxThreadCount(1);
    connect(&myWatcher, &QFutureWatcher<KXFotoProblems>::finished, this, &KXOpenedPhotosCheck::deliver);
}

void KXOpenedPhotosCheck::start(KXModel* product)
{
    waitUntilDone();
    if (!product)
        return;
    myProduct = product;
    myRunning = true;
    // The list is taken here, on the model's thread; only paths travel.
    const KXFotoList fotos = product->fotos(KXAreaTypePhoto | KXAreaTypePhotoBackground);
    myWatcher.setFuture(QtConcurrent::run(&myPool, [fotos] { return KXFotoChecker::problemsOf(fotos); }));
}

void KXOpenedPhotosCheck::waitUntilDone()
{
    if (!myRunning)
        return;
    myWatcher.waitForFinished();
    deliver();
}

void KXOpenedPhotosCheck::deliver()
{
    // Reached twice when waited for: the watcher announces the end later.
    if (!myRunning)
        return;
    myRunning = false;
    if (myProduct)
        KXRequestCommon::instance()->warnProblemFotos(myWatcher.result());
    myProduct = nullptr;
    emit done();
}
