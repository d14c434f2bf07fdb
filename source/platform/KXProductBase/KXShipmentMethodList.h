#pragma once

#include "KXShipmentMethod.h"
#include "KXShippingGroupId.h"

#include <QList>

// The shipment methods an account offers, in the order they are shown.
class KXShipmentMethodList : public QList<KXShipmentMethod>
{
public:
    using QList<KXShipmentMethod>::QList;
    KXShipmentMethodList(const QList<KXShipmentMethod>& methods) : QList<KXShipmentMethod>(methods) {}

    // The methods that carry every one of the groups.
    KXShipmentMethodList filter(const QList<KXShippingGroupId>& groups) const;
    // The method marked as default, else the first; none for an empty list.
    KXShipmentMethod defaultShipmentMethod() const;
};
