#include "KXOpenedPhotosCheck.h"

#include "KXAreaType.h"
#include "KXFotoChecker.h"
#include "KXModel.h"
#include "KXRequestCommon.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

namespace {
void stopWhenTheApplicationGoes()
{
    if (KXOpenedPhotosCheck::exists())
        KXOpenedPhotosCheck::instance()->stop();
}
}

KXOpenedPhotosCheck::KXOpenedPhotosCheck()
{
    // One check at a time; its probes spread over threads of their own.
    myPool.setMaxThreadCount(1);
    connect(&myWatcher, &QFutureWatcher<KXFotoProblems>::finished, this, &KXOpenedPhotosCheck::deliver);
    qAddPostRoutine(stopWhenTheApplicationGoes);
}

void KXOpenedPhotosCheck::start(KXModel* product)
{
    // The list is taken here, on the model's thread; only paths travel.
    start(product, product ? product->fotos(KXAreaTypePhoto | KXAreaTypePhotoBackground) : KXFotoList());
}

void KXOpenedPhotosCheck::start(KXModel* product, const KXFotoList& fotos)
{
    // The run before drops its answer; the next run queues behind its last
    // probes, and the watcher forgets it for the next.
    dropRunningCheck();
    if (!product)
        return;
    myProduct = product;
    myRunning = true;
    myStop = std::make_shared<std::atomic<bool>>(false);
    const std::shared_ptr<std::atomic<bool>> stopFlag = myStop;
    myWatcher.setFuture(
        QtConcurrent::run(&myPool, [fotos, stopFlag] { return KXFotoChecker::problemsOf(fotos, stopFlag.get()); }));
}

void KXOpenedPhotosCheck::stop()
{
    dropRunningCheck();
    myPool.waitForDone();
}

void KXOpenedPhotosCheck::dropRunningCheck()
{
    if (myStop)
        myStop->store(true);
    myRunning = false;
    myProduct = nullptr;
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
