#include "KXOrderGroup.h"

#include "KXOrderItem.h"

void KXOrderGroup::addItem(KXOrderItem* item)
{
    if (!item || myItems.contains(item))
        return;
    item->setParent(this);
    myItems.append(item);
    emit orderItemChanged(item);
}

void KXOrderGroup::removeItem(KXOrderItem* item)
{
    if (myItems.removeAll(item) > 0) {
        emit orderItemChanged(item);
        item->deleteLater();
    }
}

void KXOrderGroup::clear()
{
    qDeleteAll(myItems);
    myItems.clear();
}

QList<KXOrderItem*> KXOrderGroup::orderItemsForArticleClass(const KXArticleClass& mask) const
{
    QList<KXOrderItem*> result;
    for (KXOrderItem* item : myItems) {
        if (item->article().hasArticleClass(mask))
            result << item;
    }
    return result;
}

bool KXOrderGroup::anyOrderContainsArticleClass(const KXArticleClass& articleClass) const
{
    return !orderItemsForArticleClass(articleClass).isEmpty();
}
