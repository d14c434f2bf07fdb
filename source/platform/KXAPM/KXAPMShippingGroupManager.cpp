#include "KXAPMShippingGroupManager.h"

#include "KXArticleCatalogue.h"

bool KXAPMShippingGroupManager::hasShippingGroup(int id) const
{
    return KXArticleCatalogue::instance()->shippingGroupIds().contains(id);
}

QString KXAPMShippingGroupManager::shippingGroupName(int id) const
{
    return KXArticleCatalogue::instance()->shippingGroupName(id);
}
