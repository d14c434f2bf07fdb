#pragma once

#include <QDomElement>
#include <QString>

// Checks the order of an "orderdeclaration_request"'s children: session,
// family (optional), group, input_source, delivery_type, the payment
// element, location, shipment_method (optional), currency,
// billing_address, shipping_address (optional), the calculation's
// transfer/express/payment/shipment/sales-tax elements, coupon_campaign*,
// orderposition*, the extended payment information. The payment and the
// calculation's elements are named by the client's payment and result
// classes, so any element of another name is taken for them where they
// stand.
class KXLoopbackElementOrder
{
public:
    // Empty when the order holds; else a message naming the fault.
    static QString declarationFault(const QDomElement& request);
};
