#pragma once

#include "KXSingleton.h"

#include <QString>

// Shipping groups of the local price model; names come from the catalogue.
class KXAPMShippingGroupManager : public KXSingleton<KXAPMShippingGroupManager>
{
    friend class KXSingleton<KXAPMShippingGroupManager>;

public:
    bool hasShippingGroup(int id) const;
    QString shippingGroupName(int id) const;

private:
    KXAPMShippingGroupManager() = default;
};
