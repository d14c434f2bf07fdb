#pragma once

#include "KXAPMPriceKey.h"
#include "KXClientStrategyException.h"
#include "KXSingleton.h"

#include <QCoreApplication>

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
    // Whether the account offers the order way; delivery type -2 asks for
    // any way of the input source. Mail order online is always offered,
    // the store ways when the account may order for a point of sale.
    bool orderSourceEnabled(const KXOrderSource& source) const
    {
        if (source.deliveryType() == -2)
            return orderSourceEnabled(KXOrderSource(source.inputSource(), 1))
                   || orderSourceEnabled(KXOrderSource(source.inputSource(), 0));
        if (source.isOnlineMailOrder())
            return true;
        return (source.isOnlinePointOfSale() || source.isCDPointOfSale()) && myCanPointOfSale;
    }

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
    // How a bill names a position paid by a discount model, "%1" the
    // article name; the account's photo packs (512) are the only such.
    QString billPositionDescriptionPackage(int discountModel) const
    {
        if (discountModel == 512)
            return QCoreApplication::translate("KXOrderingDetails", "Fotopaket: %1");
        return QStringLiteral("%1");
    }
    void setAvailablePriceKeys(const KXAPMPriceKeyList& keys) { myPriceKeys = keys; }

    // How this shop logs in and registers its customers.
    KXClientStrategyException clientStrategyException() const { return myClientStrategy; }
    void setClientStrategyException(const KXClientStrategyException& strategy) { myClientStrategy = strategy; }
    // A new account must confirm its e-mail address with a mailed code.
    bool requiresDOI() const { return myRequiresDOI; }
    void setRequiresDOI(bool required) { myRequiresDOI = required; }
    // The server checks addresses that the customer enters.
    bool requiresAddressCheck() const { return myRequiresAddressCheck; }
    void setRequiresAddressCheck(bool required) { myRequiresAddressCheck = required; }

private:
    KXOrderingDetails() = default;
    bool mySummarizedTransfers = true;
    bool myMaxTransferOnly = false;
    KXAPMPriceKeyList myPriceKeys{KXAPMPriceKey(KXOrderSource::onlineMailOrder())};
    int myMaxDiscountCoupons = 1;
    bool myCanModifyAccountData = true;
    bool myCanPointOfSale = false;
    QString myCurrency = QStringLiteral("EUR");
    KXClientStrategyException myClientStrategy;
    bool myRequiresDOI = false;
    bool myRequiresAddressCheck = false;
};
