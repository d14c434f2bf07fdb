/*
 * Answers questions about shipping groups from the article catalogue, asking it anew at each call,
 * so no copy here can become stale. Typed ids are unwrapped to plain numbers for the catalogue,
 * and its numbers are wrapped again on the way back.
 */
#include "KXAPMShippingGroupManager.h"

#include "KXArticleCatalogue.h"

#include <algorithm>

bool KXAPMShippingGroupManager::hasShippingGroup(const KXShippingGroupId& id) const
{
    return KXArticleCatalogue::instance()->shippingGroupIds().contains(id.value());
}

QString KXAPMShippingGroupManager::shippingGroupName(const KXShippingGroupId& id) const
{
    return KXArticleCatalogue::instance()->shippingGroupName(id.value());
}

bool KXAPMShippingGroupManager::isBrand(const KXShippingGroupId& id) const
{
    return KXArticleCatalogue::instance()->isBrandGroup(id.value());
}

KXShippingGroupIdList KXAPMShippingGroupManager::shippingGroupIDs() const
{
    KXShippingGroupIdList ids;
    for (int id : KXArticleCatalogue::instance()->shippingGroupIds())
        ids << KXShippingGroupId(id);
    return ids;
}

int KXAPMShippingGroupManager::maxOrderItems(const KXShippingGroupId& id) const
{
    return KXArticleCatalogue::instance()->maxOrderItems(id.value());
}

QList<KXFotoPaperType> KXAPMShippingGroupManager::fotoPaperTypes(const KXShippingGroupId& id) const
{
    QList<KXFotoPaperType> papers;
    // Keeps the catalogue's order, which defaultFotoPaperType relies on when it takes the first
    // paper.
    for (int value : KXArticleCatalogue::instance()->paperTypes(id.value()))
        papers << KXFotoPaperType(KXFotoPaperType::fromValue(value));
    return papers;
}

KXFotoPaperType KXAPMShippingGroupManager::defaultFotoPaperType(const KXShippingGroupId& id) const
{
    const QList<KXFotoPaperType> papers = fotoPaperTypes(id);
    // The empty check must come first, as first() may not be called on an empty list.
    return papers.isEmpty() ? KXFotoPaperType(KXFotoPaperTypeEnum::Glossy) : papers.first();
}

KXShippingGroupIdList KXAPMShippingGroupManager::sortShippingGroupIds(const KXShippingGroupIdList& ids) const
{
    // Sorts a copy, so the caller's list keeps its order.
    KXShippingGroupIdList sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
