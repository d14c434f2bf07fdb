#pragma once

#include "KXXMLBuilder.h"

#include <QDomElement>
#include <QString>

class KXAPMStatus;
class KXOCRBillCoupon;
class KXShippingGroupId;

// The header pieces that the order calculation and the order declaration
// share. Each builder adds its piece to the element it is given; pieces
// that do not apply add nothing.
class KXXTCIOrderHandlerAbstract : public KXXMLBuilder
{
public:
    void buildOrderHeaderShippingGroup(QDomElement& element, const KXShippingGroupId& shippingGroupId) const;
    void buildOrderHeaderInputSource(QDomElement& element, const KXAPMStatus& status) const;
    void buildOrderHeaderDeliveryType(QDomElement& element, const KXAPMStatus& status) const;
    // With details, the payment's authorisations become its attributes.
    void buildOrderHeaderPayment(QDomElement& element, const KXAPMStatus& status, bool details) const;
    void buildOrderHeaderLocation(QDomElement& element, const KXAPMStatus& status) const;
    // With details, the pick-up point and the method's additional field.
    void buildOrderHeaderShipmentMethod(QDomElement& element, const KXAPMStatus& status, bool details) const;
    void buildOrderHeaderCurrency(QDomElement& element) const;
    void buildOrderHeaderBillingAddress(QDomElement& element) const;
    void buildOrderHeaderShippingAddress(QDomElement& element) const;
    void buildOrderHeaderFotopack(QDomElement& element) const;
    void buildOrderHeaderExpressFee(QDomElement& element, const KXShippingGroupId& shippingGroupId) const;
    void buildOrderHeaderCoupon(QDomElement& element, const QString& code) const;
    void buildOrderHeaderCoupon(QDomElement& element, const KXOCRBillCoupon& coupon) const;
    void buildOrderHeaderPaymentFee(QDomElement& element, const KXAPMStatus& status) const;
    void buildOrderHeaderShipmentFee(QDomElement& element, const KXAPMStatus& status) const;
    void buildOrderHeaderBase(QDomElement& element, const KXShippingGroupId& shippingGroupId, const KXAPMStatus& status,
                              bool details) const;
};
