#pragma once

#include "KXMoney.h"
#include "KXOPSOrderPosition.h"

#include <QDateTime>
#include <QDomElement>
#include <QList>
#include <QString>

// An order of the customer as the order server lists it: id, time, sum,
// status, products, the fees with their articles and the coupon sum.
//
// Read from an element
//   <order id="A-1" timestamp="2026-12-01T10:00:00" bill_sum="29.95" status="Versendet"
//          coupon_sum="5.00" transfer_fee="4.95" transfer_fee_id="9801" express_fee="0.00"
//          express_fee_id="0" paymethod_fee="0.00" paymethod_fee_id="0"
//          shipment_fee="0.00" shipment_fee_id="0">
//     <position title="Fotobuch A4" quantity="1" price="29.95" total_price="29.95"/>
//   </order>
// (every attribute optional; missing amounts are zero).
class KXOPSOrder
{
public:
    KXOPSOrder() = default;
    explicit KXOPSOrder(const QDomElement& element);

    QString orderId() const { return myOrderId; }
    void setOrderId(const QString& id) { myOrderId = id; }
    QDateTime timestamp() const { return myTimestamp; }
    void setTimestamp(const QDateTime& time) { myTimestamp = time; }
    KXMoney billSum() const { return myBillSum; }
    void setBillSum(const KXMoney& sum) { myBillSum = sum; }
    QString humanReadableStatus() const { return myStatus; }
    void setHumanReadableStatus(const QString& status) { myStatus = status; }
    QList<KXOPSOrderPosition> positions() const { return myPositions; }
    void addPosition(const KXOPSOrderPosition& position) { myPositions << position; }
    KXMoney couponSum() const { return myCouponSum; }
    void setCouponSum(const KXMoney& sum) { myCouponSum = sum; }

    // The fees and the articles they are billed as.
    struct Fee
    {
        KXMoney amount;
        int articleId = 0;
    };
    KXMoney transferFee() const { return myTransfer.amount; }
    int transferFeeId() const { return myTransfer.articleId; }
    KXMoney expressFee() const { return myExpress.amount; }
    int expressFeeId() const { return myExpress.articleId; }
    KXMoney paymethodFee() const { return myPaymethod.amount; }
    int paymethodFeeId() const { return myPaymethod.articleId; }
    KXMoney shipmentMethodFee() const { return myShipment.amount; }
    int shipmentMethodFeeId() const { return myShipment.articleId; }
    void setFees(const Fee& transfer, const Fee& express, const Fee& paymethod, const Fee& shipment)
    {
        myTransfer = transfer;
        myExpress = express;
        myPaymethod = paymethod;
        myShipment = shipment;
    }

private:
    QString myOrderId;
    QDateTime myTimestamp;
    KXMoney myBillSum;
    QString myStatus;
    QList<KXOPSOrderPosition> myPositions;
    KXMoney myCouponSum;
    Fee myTransfer;
    Fee myExpress;
    Fee myPaymethod;
    Fee myShipment;
};
