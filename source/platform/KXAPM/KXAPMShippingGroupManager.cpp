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

QList<KXFotoPaperType> KXAPMShippingGroupManager::fotoPaperTypes(const KXShippingGroupId& id) const
{
    const qint64 photoPrintClasses = 0x38000;
    for (const KXArticle& article : KXArticleCatalogue::instance()->articles()) {
        if (article.shippingGroupId() == id && article.hasArticleClass(KXArticleClass(photoPrintClasses)))
            return {KXFotoPaperType(KXFotoPaperTypeEnum::Glossy), KXFotoPaperType(KXFotoPaperTypeEnum::Matt)};
    }
    return {};
}

KXShippingGroupIdList KXAPMShippingGroupManager::sortShippingGroupIds(const KXShippingGroupIdList& ids) const
{
    KXShippingGroupIdList sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
