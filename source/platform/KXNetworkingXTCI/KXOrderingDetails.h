#pragma once

#include "KXAPMPriceKey.h"
#include "KXClientStrategyException.h"
#include "KXOrderOffers.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QCoreApplication>
#include <QObject>
#include <optional>

// What the order server allows for this account.
class KXOrderingDetails : public QObject, public KXSingleton<KXOrderingDetails>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderingDetails>;

public:
    // The payment methods offered for the order source, and the shipment
    // methods: the catalogue's unless the account set its own.
    KXPaymentMethodList paymentMethods(const KXOrderSource& source) const
    {
        KXPaymentMethodList offered;
        for (const KXPaymentMethod& method : myPaymentMethods ? *myPaymentMethods : KXOrderOffers::instance()->paymentMethods())
            if (method.isOfferedFor(source.inputSource(), source.deliveryType()))
                offered << method;
        return offered;
    }
    KXShipmentMethodList shipmentMethods() const
    {
        return myShipmentMethods ? *myShipmentMethods : KXOrderOffers::instance()->shipmentMethods();
    }
    // Replaces the offer (and tells the screens); reset: the catalogue's again.
    void setPaymentMethods(const KXPaymentMethodList& methods)
    {
        myPaymentMethods = methods;
        emit changed();
    }
    void setShipmentMethods(const KXShipmentMethodList& methods)
    {
        myShipmentMethods = methods;
        emit changed();
    }
    void resetOffers()
    {
        myPaymentMethods.reset();
        myShipmentMethods.reset();
        emit changed();
    }

    int maxNumberOfDiscountCoupons() const { return myMaxDiscountCoupons; }
    void setMaxNumberOfDiscountCoupons(int count) { myMaxDiscountCoupons = count; }
    // Coupons of any kind one order may carry.
    int maxNumberOfCoupons() const { return myMaxCoupons; }
    void setMaxNumberOfCoupons(int count) { myMaxCoupons = count; }
    // Whether the account's data may be changed in the program ("my account").
    bool canModifyAccountData() const { return myCanModifyAccountData; }
    void setCanModifyAccountData(bool can) { myCanModifyAccountData = can; }
    // Whether products may be ordered for collection at a point of sale.
    bool canPointOfSale() const { return myCanPointOfSale; }
    void setCanPointOfSale(bool can) { myCanPointOfSale = can; }
    // A store installation that orders for its point of sale on disc only.
    bool canOnlyCdPointOfSale() const { return myCanPointOfSale && myOnlyCdPointOfSale; }
    void setOnlyCdPointOfSale(bool only) { myOnlyCdPointOfSale = only; }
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
    // The discount models the shop offers (512: photo packs).
    QList<int> supportedDicountModels() const { return myDiscountModels; }
    void setSupportedDicountModels(const QList<int>& models) { myDiscountModels = models; }

    // How this shop logs in and registers its customers.
    KXClientStrategyException clientStrategyException() const { return myClientStrategy; }
    void setClientStrategyException(const KXClientStrategyException& strategy) { myClientStrategy = strategy; }
    // A new account must confirm its e-mail address with a mailed code.
    bool requiresDOI() const { return myRequiresDOI; }
    void setRequiresDOI(bool required) { myRequiresDOI = required; }
    // The server checks addresses that the customer enters.
    bool requiresAddressCheck() const { return myRequiresAddressCheck; }
    void setRequiresAddressCheck(bool required) { myRequiresAddressCheck = required; }

signals:
    void changed();

private:
    // Whether the shop takes orders for its stores (and only on disc) and
    // which discount models it offers come with the shop's installation: the
    // settings group "Ordering", keys "canPointOfSale", "onlyCdPointOfSale"
    // and "discountModels" (a list such as "512, 1").
    KXOrderingDetails()
        : myCanPointOfSale(
              KXSettings(QStringLiteral("Ordering")).value(QStringLiteral("canPointOfSale"), false).toBool())
        , myOnlyCdPointOfSale(
              KXSettings(QStringLiteral("Ordering")).value(QStringLiteral("onlyCdPointOfSale"), false).toBool())
    {
        const QStringList models =
            KXSettings(QStringLiteral("Ordering")).value(QStringLiteral("discountModels")).toStringList();
        for (const QString& model : models)
            if (model.trimmed().toInt() > 0)
                myDiscountModels << model.trimmed().toInt();
    }
    std::optional<KXPaymentMethodList> myPaymentMethods;
    std::optional<KXShipmentMethodList> myShipmentMethods;
    bool mySummarizedTransfers = true;
    bool myMaxTransferOnly = false;
    KXAPMPriceKeyList myPriceKeys{KXAPMPriceKey(KXOrderSource::onlineMailOrder())};
    int myMaxDiscountCoupons = 1;
    int myMaxCoupons = 3;
    bool myCanModifyAccountData = true;
    bool myCanPointOfSale = false;
    bool myOnlyCdPointOfSale = false;
    QString myCurrency = QStringLiteral("EUR");
    KXClientStrategyException myClientStrategy;
    bool myRequiresDOI = false;
    bool myRequiresAddressCheck = false;
    QList<int> myDiscountModels;
};
