#pragma once

#include "KXAPMStatus.h"
#include "KXSingleton.h"

#include <QObject>

// The order status that the program shows prices for (price key, order
// source, payment); the order wizard changes it.
class KXAPMGlobalStatus : public QObject, public KXSingleton<KXAPMGlobalStatus>
{
    Q_OBJECT
    friend class KXSingleton<KXAPMGlobalStatus>;

public:
    KXAPMStatus status() const { return myStatus; }
    KXAPMPriceKey priceKey() const { return myStatus.priceKey(); }
    void setPriceKey(const KXAPMPriceKey& key);
    KXOrderSource orderSource() const { return myStatus.orderSource(); }
    void setOrderSource(const KXOrderSource& source);
    void setPaymentMethod(int method) { myStatus.setPaymentMethod(method); }
    void setPaymentMethod(const KXPaymentMethod& method) { myStatus.setPaymentMethod(method); }
    // The payment a new order starts with: the first method (0).
    void setReasonableStartingPayment() { myStatus.setPaymentMethod(0); }

signals:
    void orderSourceChanged(const KXOrderSource& source);

private:
    KXAPMGlobalStatus() = default;
    KXAPMStatus myStatus;
};
