#include "KXOrderGroup.h"

#include "KXApplicationConfig.h"
#include "KXOrderItem.h"
#include "KXOrderableItem.h"

void KXOrderGroup::addItem(KXOrderItem* item)
{
    if (!item || myItems.contains(item))
        return;
    item->setParent(this);
    myItems.append(item);
    connect(item, &KXOrderItem::changed, this, &KXOrderGroup::orderItemChanged);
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

void KXOrderGroup::changeArticleClass(qint64 from, qint64 to)
{
    const KXArticle target = KXApplicationConfig::instance()->defaultArticle(KXArticleClass(to));
    if (!target.isValid())
        return;
    for (KXOrderItem* item : orderItemsForArticleClass(KXArticleClass(from))) {
        if (item->article().articleClass() == KXArticleClass(from))
            item->setArticle(target);
    }
}

void KXOrderGroup::upgradeStandardFotosToPremiumFotos()
{
    changeArticleClass(0x8000, 0x10000);
}

void KXOrderGroup::downgradePremiumFotosToStandardFotos()
{
    changeArticleClass(0x10000, 0x8000);
}

KXFotoList KXOrderGroup::fotos(const KXArticleClass& mask) const
{
    KXFotoList result;
    for (KXOrderItem* item : orderItemsForArticleClass(mask))
        if (item->orderedItem())
            result << item->orderedItem()->fotos();
    return result;
}
