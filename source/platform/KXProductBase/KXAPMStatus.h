#pragma once

#include "KXAPMPriceKey.h"
#include "KXPaymentMethod.h"
#include "KXShipmentMethod.h"

#include <QHash>
#include <QMap>
#include <QString>

// The state of one order as far as prices depend on it: price key (and
// with it the order source), payment and shipment method. A value copied
// into every bill and production job.
class KXAPMStatus
{
public:
    KXAPMStatus() = default;
    explicit KXAPMStatus(const KXAPMPriceKey& priceKey) : myPriceKey(priceKey) {}
    explicit KXAPMStatus(const KXOrderSource& source) : myPriceKey(source) {}

    KXAPMPriceKey priceKey() const { return myPriceKey; }
    void setPriceKey(const KXAPMPriceKey& key) { myPriceKey = key; }
    KXOrderSource orderSource() const { return myPriceKey.orderSource(); }
    void setOrderSource(const KXOrderSource& source)
    {
        myPriceKey = KXAPMPriceKey(source, myPriceKey.level(), myPriceKey.discountModel());
    }
    int inputSource() const { return orderSource().inputSource(); }
    int deliveryType() const { return orderSource().deliveryType(); }
    KXPaymentMethod paymentMethod() const { return KXPaymentMethod(myPaymentMethod); }
    // The payment type of the method chosen.
    void setPaymentMethod(int method) { myPaymentMethod = method; }
    void setPaymentMethod(const KXPaymentMethod& method) { myPaymentMethod = method.paymentType(); }
    KXShipmentMethod shipmentMethod() const { return myShipmentMethod; }
    // The id of the method chosen.
    void setShipmentMethod(int method) { myShipmentMethod = KXShipmentMethod::fromId(method); }
    void setShipmentMethod(const KXShipmentMethod& method) { myShipmentMethod = method; }
    QMap<QString, QString> shipmentMethodValues() const { return myShipmentMethodValues; }
    void setShipmentMethodValues(const QMap<QString, QString>& values) { myShipmentMethodValues = values; }
    // What the payment method was authorised with (an account holder, a
    // mandate reference): attribute name and value on the order's payment.
    QHash<QString, QString> paymentAuthorizations() const { return myPaymentAuthorizations; }
    void setPaymentAuthorization(const QString& key, const QString& value) { myPaymentAuthorizations.insert(key, value); }
    void setPaymentAuthorization(const QHash<QString, QString>& values) { myPaymentAuthorizations = values; }
    // Whether the parcel may go elsewhere than the bill with the payment chosen.
    bool differentShippingAddressPossible() const { return paymentMethod().allowsDifferentShippingAddress(); }

    bool isMailOrder() const { return orderSource().deliveryType() == 1; }
    bool isOnlineMailOrder() const { return orderSource().isOnlineMailOrder(); }
    bool isOnlinePointOfSale() const { return orderSource().isOnlinePointOfSale(); }
    bool isPointOfSale() const { return orderSource().isPointOfSale(); }
    bool isCDPointOfSale() const { return orderSource().isCDPointOfSale(); }
    bool isNetOrder() const { return orderSource().inputSource() == 0; }

private:
    KXAPMPriceKey myPriceKey;
    int myPaymentMethod = 0;
    KXShipmentMethod myShipmentMethod;
    QMap<QString, QString> myShipmentMethodValues;
    QHash<QString, QString> myPaymentAuthorizations;
};
