/*
 * Keeps the pool and the index of its current photo, and emits poolChanged() after changing
 * either, which makes the editor widget redraw.
 */
#include "KXFotoEditorController.h"

void KXFotoEditorController::setPool(const KXFotoEditPool& pool)
{
    myPool = pool;
    myCurrent = pool.currentIndex();
    emit poolChanged();
}

void KXFotoEditorController::setCurrentIndex(int index)
{
    if (myPool.isEmpty())
        return;
    // Stops at the ends: among 5 photos index 5 becomes 4 and -1 becomes 0.
    myCurrent = qBound(0, index, myPool.count() - 1);
    emit poolChanged();
}

void KXFotoEditorController::replaceCurrentFoto(const KXFoto& foto)
{
    QList<KXFotoEditPoolItem> items = myPool.items();
    if (myCurrent < 0 || myCurrent >= items.size())
        return;
    items[myCurrent] = KXFotoEditPoolItem(foto, items.at(myCurrent).sourceLocation());
    myPool = KXFotoEditPool::createForEditor(items, myCurrent);
    emit poolChanged();
}

void KXFotoEditorController::removeFoto(const KXFoto& foto)
{
    QList<KXFotoEditPoolItem> items = myPool.items();
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).foto() != foto)
            continue;
        items.removeAt(i);
        // Keeps the same photo current when an earlier one goes: 3 becomes 2. Removing a current
        // last photo steps back by one.
        if (myCurrent > i || myCurrent >= items.size())
            myCurrent = qMax(0, myCurrent - 1);
        myPool = KXFotoEditPool::createForEditor(items, myCurrent);
        emit fotoRemoved(foto);
        emit poolChanged();
        return;
    }
}
