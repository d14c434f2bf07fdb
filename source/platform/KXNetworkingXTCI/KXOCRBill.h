#pragma once

#include "KXMoney.h"
#include "KXOCRBillCoupon.h"
#include "KXOCRBillPosition.h"
#include "KXShippingGroupId.h"

#include <QDate>
#include <QList>

// A bill of one shipping group as the order server calculated it: its
// positions, total, transfer model, coupons, fees and sales tax, and the
// express types it offers with their shipping dates and fees.
class KXOCRBill
{
public:
    struct Express
    {
        int type = 1;
        QDate shippingDate;
        KXMoney fee;
    };

    KXOCRBill() = default;
    explicit KXOCRBill(const KXShippingGroupId& group) : myGroup(group), myValid(true) {}

    bool isValid() const { return myValid; }
    KXShippingGroupId shippingGroupId() const { return myGroup; }
    void addPosition(const KXOCRBillPosition& position) { myPositions << position; }
    QList<KXOCRBillPosition> positions() const { return myPositions; }
    // The position that prices the article; an invalid one when none does.
    KXOCRBillPosition positionByArticleId(int articleId) const;
    void setPositions(const QList<KXOCRBillPosition>& positions) { myPositions = positions; }
    // The first position pricing that statistic that still has a free
    // quantity, else the first pricing it; an invalid position when none.
    KXOCRBillPosition positionByStatistic(const KXOrderStatistic& statistic) const;
    KXMoney total() const { return myTotal; }
    void setTotal(const KXMoney& total) { myTotal = total; }
    int transferModel() const { return myTransferModel; }
    void setTransferModel(int model) { myTransferModel = model; }
    QList<Express> expressOffers() const { return myExpressOffers; }
    void addExpressOffer(const Express& offer) { myExpressOffers << offer; }
    KXOCRBillCouponList coupons() const { return myCoupons; }
    void addCoupon(const KXOCRBillCoupon& coupon) { myCoupons << coupon; }
    void markCouponAsDefective(const QString& code);
    KXMoney paymentFee() const { return myPaymentFee; }
    void setPaymentFee(const KXMoney& fee) { myPaymentFee = fee; }
    KXMoney shipmentFee() const { return myShipmentFee; }
    void setShipmentFee(const KXMoney& fee) { myShipmentFee = fee; }
    KXMoney salesTax() const { return mySalesTax; }
    void setSalesTax(const KXMoney& tax) { mySalesTax = tax; }

private:
    KXShippingGroupId myGroup;
    bool myValid = false;
    QList<KXOCRBillPosition> myPositions;
    KXMoney myTotal;
    int myTransferModel = 1;
    QList<Express> myExpressOffers;
    KXOCRBillCouponList myCoupons;
    KXMoney myPaymentFee;
    KXMoney myShipmentFee;
    KXMoney mySalesTax;
};
