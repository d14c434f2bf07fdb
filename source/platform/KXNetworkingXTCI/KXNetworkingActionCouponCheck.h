#pragma once

#include "KXCoupon.h"
#include "KXNetworkingActionXTCI.h"

// Asks the order server what a coupon code stands for: the minimum order
// value, the minimum quantity and the products it is valid for. The
// coupon keeps only its code when the server does not know it.
class KXNetworkingActionCouponCheck : public KXNetworkingActionXTCI
{
public:
    explicit KXNetworkingActionCouponCheck(const QString& code);

    KXCoupon coupon() const { return myCoupon; }

protected:
    void buildRequest(QDomElement& root) const override;
    void takeAnswer(const KXNetworkingResult& result) override;

private:
    KXCoupon myCoupon;
};
