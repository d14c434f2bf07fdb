#pragma once

#include "KXAPMPriceKey.h"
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
    // Whether products may be ordered for collection at a point of sale.
    bool canPointOfSale() const { return myCanPointOfSale; }
    void setCanPointOfSale(bool can) { myCanPointOfSale = can; }

    // How the shipping costs of several orders add up: all of them, only
    // the highest, or (neither) none.
    bool summarizedTransfers() const { return mySummarizedTransfers; }
    bool maxTransferOnly() const { return myMaxTransferOnly; }
    void setTransferRule(bool summarized, bool maxOnly)
    {
        mySummarizedTransfers = summarized;
        myMaxTransferOnly = maxOnly;
    }
    // The price keys the shop account offers, in the order to try them.
    KXAPMPriceKeyList availablePriceKeys() const { return myPriceKeys; }
    // The currency the account orders in, as its ISO code.
    QString currency() const { return myCurrency; }
    void setCurrency(const QString& currency) { myCurrency = currency; }
    void setAvailablePriceKeys(const KXAPMPriceKeyList& keys) { myPriceKeys = keys; }

private:
    KXOrderingDetails() = default;
    bool mySummarizedTransfers = true;
    bool myMaxTransferOnly = false;
    KXAPMPriceKeyList myPriceKeys{KXAPMPriceKey(KXOrderSource::onlineMailOrder())};
    int myMaxDiscountCoupons = 1;
    bool myCanModifyAccountData = true;
    bool myCanPointOfSale = false;
    QString myCurrency = QStringLiteral("EUR");
};
