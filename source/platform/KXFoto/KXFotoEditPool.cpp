/*
 * Builds the editor's list of photos and keeps the current index within it, or at 0 when the list
 * is empty.
 */
#include "KXFotoEditPool.h"

KXFotoEditPool::KXFotoEditPool(const KXFotoList& fotos, int current)
{
    for (const KXFoto& foto : fotos)
        myItems << KXFotoEditPoolItem(foto, QUrl());
    myCurrent = qBound(0, current, qMax(0, myItems.size() - 1));
}

KXFotoEditPool KXFotoEditPool::createForEditor(const QList<KXFotoEditPoolItem>& items, int current)
{
    KXFotoEditPool pool;
    pool.myItems = items;
    pool.myCurrent = qBound(0, current, qMax(0, items.size() - 1));
    return pool;
}

KXFotoList KXFotoEditPool::fotos() const
{
    KXFotoList fotos;
    for (const KXFotoEditPoolItem& item : myItems)
        fotos << item.foto();
    return fotos;
}

void KXFotoEditPool::removeUneditableFotos()
{
    QList<KXFotoEditPoolItem> kept;
    int current = 0;
    for (int i = 0; i < myItems.size(); ++i) {
        // Noted before the item is kept or dropped: if B of A, B, C is current and dropped, the
        // index stays 1, now C.
        if (i == myCurrent)
            current = kept.size();
        if (myItems.at(i).isEditable())
            kept << myItems.at(i);
    }
    myItems = kept;
    // With no kept item after the dropped one, the index equals the new size and is pulled back to
    // the last.
    myCurrent = qBound(0, current, qMax(0, kept.size() - 1));
}
