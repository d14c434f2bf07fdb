/*
 * Holds the process-wide current store behind a mutex and turns stores into display lines, by
 * which a store can also be chosen again.
 */
#include "KXStore.h"

#include "KXStoreList.h"

#include <QStringList>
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

void KXStore::setCurrentStore(const QString& text)
{
    KXStore found;
    // The loop runs to the end, so the last of several stores with the same line wins.
    for (const KXStore& store : KXStoreList::instance()->content())
        if (store.toString() == text)
            found = store;
    setCurrentStore(found);
}

QString KXStore::toString() const
{
    // Trimming removes the blank left over when zip or city is missing.
    const QString place = QStringList{myZip, myCity}.join(QLatin1Char(' ')).trimmed();
    QStringList parts{myName, myStreet, place};
    parts.removeAll(QString());
    return parts.isEmpty() ? QString::number(myId) : parts.join(QStringLiteral(", "));
}
