#pragma once

#include "KXSingleton.h"
#include "KXStore.h"

#include <QList>
#include <QMutex>

// The stores the account knows. A store is looked up by its id; what the
// list holds is authoritative over the copy a caller has.
class KXStoreList : public KXSingleton<KXStoreList>
{
    friend class KXSingleton<KXStoreList>;

public:
    QList<KXStore> content() const;
    void setContent(const QList<KXStore>& stores);
    // The list's entry for that store; a null store when it is not listed.
    KXStore findStore(const KXStore& store) const { return findStoreById(store.id()); }
    KXStore findStoreById(int id) const;
    // The store's id; 0 when it is not listed.
    int findStoreID(const KXStore& store) const { return findStore(store).id(); }

private:
    KXStoreList() = default;
    mutable QMutex myMutex;
    QList<KXStore> myStores;
};
