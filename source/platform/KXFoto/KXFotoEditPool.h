#pragma once

#include "KXFotoEditPoolItem.h"

#include <QList>

// The photos handed to the photo editor, one of them current.
class KXFotoEditPool
{
public:
    KXFotoEditPool() = default;
    // The photos of a list, without source locations (the photo explorer's pool).
    explicit KXFotoEditPool(const KXFotoList& fotos, int current = 0);
    static KXFotoEditPool createForEditor(const QList<KXFotoEditPoolItem>& items, int current);
    static KXFotoEditPool createEmptyPool() { return KXFotoEditPool(); }

    QList<KXFotoEditPoolItem> items() const { return myItems; }
    KXFotoList fotos() const;
    int count() const { return myItems.size(); }
    int size() const { return count(); }
    bool isEmpty() const { return myItems.isEmpty(); }
    int currentIndex() const { return myCurrent; }
    KXFoto currentFoto() const { return myItems.value(myCurrent).foto(); }
    KXFoto current() const { return currentFoto(); }
    // Drops the items the editor cannot work on; the current photo stays
    // current when it is kept, else the next kept one (or the last) is.
    void removeUneditableFotos();

private:
    QList<KXFotoEditPoolItem> myItems;
    int myCurrent = 0;
};
Q_DECLARE_METATYPE(KXFotoEditPool)
