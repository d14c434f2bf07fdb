#include "KXStore.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex ourCurrentStoreMutex;
KXStore ourCurrentStore;
}

KXStore KXStore::currentStore()
{
    QMutexLocker locker(&ourCurrentStoreMutex);
    return ourCurrentStore;
}

void KXStore::setCurrentStore(const KXStore& store)
{
    QMutexLocker locker(&ourCurrentStoreMutex);
    ourCurrentStore = store;
}
