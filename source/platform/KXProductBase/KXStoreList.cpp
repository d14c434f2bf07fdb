/*
 * Guards the store list with a mutex and hands out copies, so callers can walk a result without
 * holding the lock while setContent() replaces the list.
 */
#include "KXStoreList.h"

#include <QMutexLocker>

QList<KXStore> KXStoreList::content() const
{
    QMutexLocker locker(&myMutex);
    return myStores;
}

void KXStoreList::setContent(const QList<KXStore>& stores)
{
    QMutexLocker locker(&myMutex);
    myStores = stores;
}

KXStore KXStoreList::findStoreById(int id) const
{
    QMutexLocker locker(&myMutex);
    for (const KXStore& store : myStores) {
        if (store.id() == id)
            return store;
    }
    return KXStore();
}
