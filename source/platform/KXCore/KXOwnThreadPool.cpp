#include "KXOwnThreadPool.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {
// Never destroyed: pools that are statics themselves leave it at the end.
QMutex& poolsMutex()
{
    static QMutex* const mutex = new QMutex();
    return *mutex;
}

QSet<KXOwnThreadPool*>& pools()
{
    static QSet<KXOwnThreadPool*>* const all = new QSet<KXOwnThreadPool*>();
    return *all;
}
}

KXOwnThreadPool::KXOwnThreadPool(int maxThreads)
{
    setMaxThreadCount(maxThreads > 0 ? maxThreads : KXProcessors::usable());
    QMutexLocker locker(&poolsMutex());
    pools().insert(this);
}

KXOwnThreadPool::~KXOwnThreadPool()
{
    QMutexLocker locker(&poolsMutex());
    pools().remove(this);
}

void KXOwnThreadPool::endAll()
{
    // Work of one pool may have handed work to another (a request to a
    // network thread) that was ended before it: a second pass ends that.
    for (int pass = 0; pass < 2; ++pass) {
        QList<QThreadPool*> all{QThreadPool::globalInstance()};
        {
            QMutexLocker locker(&poolsMutex());
            for (KXOwnThreadPool* pool : qAsConst(pools()))
                all << pool;
        }
        for (QThreadPool* pool : qAsConst(all)) {
            pool->clear();
            // Waits for the running work, then ends the pool's threads.
            pool->waitForDone();
        }
    }
}
