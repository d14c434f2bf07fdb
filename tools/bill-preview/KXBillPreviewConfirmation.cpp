/*
 * Marks the cart's billed groups as transmitted, renders the confirmation from that state and then
 * resets the groups.
 */
#include "KXBillPreviewConfirmation.h"

#include "KXBillPreviewRegistryGuard.h"
#include "KXOrderCalculationResult.h"
#include "KXOrderGroup.h"
#include "KXOrderRendererOrderConfirmation.h"

#include <QUrl>

QString KXBillPreviewConfirmation::render(const KXAPMStatus& status) const
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    const QList<KXOCRBill> bills = cart->orderCalculationResult().bills();
    // Must exist before the first order id is set. It is destroyed on return, after the resets
    // below, so it also undoes what those write to the registry.
    const KXBillPreviewRegistryGuard keepRegistry(*cart);
    for (const KXOCRBill& bill : bills) {
        for (const KXShippingGroupId& group : bill.shippingGroupIds()) {
            cart->setOrderTransmitted({group}, true);
            cart->setOrderId(group, KXOrderId(orderId(group.value())));
        }
    }
    // The page is kept as text, so resetting the cart afterwards does not change it.
    const QString page = KXOrderRendererOrderConfirmation().render(status, QUrl());
    for (const KXOCRBill& bill : bills) {
        cart->setOrderTransmitted(bill.shippingGroupIds(), false);
        for (const KXShippingGroupId& group : bill.shippingGroupIds())
            cart->setOrderId(group, KXOrderId());
    }
    return page;
}
