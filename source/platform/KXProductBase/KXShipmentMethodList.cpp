/*
 * Selects from the list by shipping group or default mark. Both methods return copies and keep the
 * list's order.
 */
#include "KXShipmentMethodList.h"

KXShipmentMethodList KXShipmentMethodList::filter(const QList<KXShippingGroupId>& groups) const
{
    KXShipmentMethodList kept;
    for (const KXShipmentMethod& method : *this) {
        bool carriesAll = true;
        // A method without groups carries everything. One with groups 1 and 2 is dropped when 1
        // and 3 are asked for, and an empty request keeps all methods.
        for (const KXShippingGroupId& group : groups)
            carriesAll = carriesAll && (method.shippingGroups().isEmpty() || method.shippingGroups().contains(group.value()));
        if (carriesAll)
            kept << method;
    }
    return kept;
}

KXShipmentMethod KXShipmentMethodList::defaultShipmentMethod() const
{
    for (const KXShipmentMethod& method : *this)
        if (method.isDefault())
            return method;
    return isEmpty() ? KXShipmentMethod() : first();
}
