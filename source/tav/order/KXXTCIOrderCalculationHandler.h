#pragma once

#include "KXXTCIOrderHandlerAbstract.h"

#include <QStringList>

class KXAPMStatus;
class KXNetworkingError;
class KXShippingGroupId;

// Asks the order server to price the whole cart
// ("orderfamilycalculation_request") and stores its answer in the cart.
class KXXTCIOrderCalculationHandler : public KXXTCIOrderHandlerAbstract
{
public:
    // Clears the cart's order-run data, sends the request (silently or
    // with progress and error messages) and stores the answer as the cart's
    // calculation result. A rejected coupon is marked defective in the
    // result; an answer that is no valid result clears the cart's result
    // and gives error 5013.
    KXNetworkingError sendOrderCalculationRequest(const KXAPMStatus& status, bool silent, const QStringList& couponCodes);
    QString buildOrderCalculationRequest(const KXAPMStatus& status, const QStringList& couponCodes);
    void buildOrderCalculationHeader(QDomElement& root, const KXShippingGroupId& shippingGroupId,
                                     const KXAPMStatus& status, const QStringList& couponCodes) const;
    void buildOrderCalculationBody(QDomElement& root, const KXAPMStatus& status) const;
    using KXXTCIOrderHandlerAbstract::buildOrderHeaderCoupon;
    void buildOrderHeaderCoupon(QDomElement& root, const QStringList& couponCodes) const;
};
