#pragma once

#include "KXSingleton.h"

// What the order server allows for this account.
class KXOrderingDetails : public KXSingleton<KXOrderingDetails>
{
    friend class KXSingleton<KXOrderingDetails>;

public:
    int maxNumberOfDiscountCoupons() const { return myMaxDiscountCoupons; }
    void setMaxNumberOfDiscountCoupons(int count) { myMaxDiscountCoupons = count; }
    // Whether the account's data may be changed in the program ("my account").
    bool canModifyAccountData() const { return myCanModifyAccountData; }
    void setCanModifyAccountData(bool can) { myCanModifyAccountData = can; }

private:
    KXOrderingDetails() = default;
    int myMaxDiscountCoupons = 1;
    bool myCanModifyAccountData = true;
};
