#pragma once

#include "KXSingleton.h"

// What the order server allows for this account.
class KXOrderingDetails : public KXSingleton<KXOrderingDetails>
{
    friend class KXSingleton<KXOrderingDetails>;

public:
    int maxNumberOfDiscountCoupons() const { return myMaxDiscountCoupons; }
    void setMaxNumberOfDiscountCoupons(int count) { myMaxDiscountCoupons = count; }

private:
    KXOrderingDetails() = default;
    int myMaxDiscountCoupons = 1;
};
