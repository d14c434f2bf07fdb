#pragma once

#include "KXFotoPaperType.h"
#include "KXShippingGroupId.h"
#include "KXSingleton.h"

#include <QList>
#include <QString>

// Shipping groups of the local price model; names, brand marks and
// express types come from the catalogue.
class KXAPMShippingGroupManager : public KXSingleton<KXAPMShippingGroupManager>
{
    friend class KXSingleton<KXAPMShippingGroupManager>;

public:
    bool hasShippingGroup(const KXShippingGroupId& id) const;
    QString shippingGroupName(const KXShippingGroupId& id) const;
    // Products of a brand group are marked as such in orders.
    bool isBrand(const KXShippingGroupId& id) const;
    KXShippingGroupIdList shippingGroupIDs() const;
    // The highest amount one position of the group may have.
    int maxOrderItems(const KXShippingGroupId& id) const;
    // The papers a group's photo prints are made on, the default first, as
    // the catalogue names them; none for a group without photo prints.
    QList<KXFotoPaperType> fotoPaperTypes(const KXShippingGroupId& id) const;
    // The first of them; glossy for a group without photo prints.
    KXFotoPaperType defaultFotoPaperType(const KXShippingGroupId& id) const;
    // By id: the order in which bills and orders are shown.
    KXShippingGroupIdList sortShippingGroupIds(const KXShippingGroupIdList& ids) const;

private:
    KXAPMShippingGroupManager() = default;
};
