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
    // The shipping groups the bill covers, its own first; transfer model 2
    // ships them together for one transfer fee.
    KXShippingGroupIdList shippingGroupIds() const
    {
        return myGroups.isEmpty() ? KXShippingGroupIdList{myGroup} : myGroups;
    }
    void setShippingGroupIds(const KXShippingGroupIdList& groups) { myGroups = groups; }
    // The positions whose article belongs to the group.
    QList<KXOCRBillPosition> positions(const KXShippingGroupId& group) const;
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
    void setSalesTax(const KXMoney& tax)
    {
        mySalesTax = tax;
        mySalesTaxValid = true;
    }
    // A tax is valid once the server named it; a bill without tax has none.
    KXMoney salesTaxValue() const { return mySalesTax; }
    bool salesTaxIsValid() const { return mySalesTaxValid; }
    KXMoney provincialSalesTax() const { return myProvincialSalesTax; }
    bool provincialSalesTaxIsValid() const { return myProvincialSalesTaxValid; }
    void setProvincialSalesTax(const KXMoney& tax)
    {
        myProvincialSalesTax = tax;
        myProvincialSalesTaxValid = true;
    }
    KXMoney transferFee() const { return myTransferFee; }
    void setTransferFee(const KXMoney& fee) { myTransferFee = fee; }
    KXMoney expressFee() const { return myExpressFee; }
    void setExpressFee(const KXMoney& fee) { myExpressFee = fee; }
    // The sum before taxes; the total when the server named none.
    KXMoney subTotalValue() const { return mySubTotalSet ? mySubTotal : myTotal; }
    void setSubTotalValue(const KXMoney& value)
    {
        mySubTotal = value;
        mySubTotalSet = true;
    }
    KXMoney totalSumValue() const { return myTotal; }
    // The express type the bill was calculated for (1, standard, unless the
    // server names another).
    int expressType() const { return myExpressType; }
    void setExpressType(int type) { myExpressType = type; }
    // The shipping date of an express type; invalid when it is not offered.
    QDate shippingDate(int expressType) const
    {
        for (const Express& offer : myExpressOffers) {
            if (offer.type == expressType)
                return offer.shippingDate;
        }
        return QDate();
    }

private:
    KXShippingGroupId myGroup;
    bool myValid = false;
    QList<KXOCRBillPosition> myPositions;
    KXMoney myTotal;
    int myTransferModel = 1;
    int myExpressType = 1;
    QList<Express> myExpressOffers;
    KXOCRBillCouponList myCoupons;
    KXMoney myPaymentFee;
    KXMoney myShipmentFee;
    KXMoney mySalesTax;
    bool mySalesTaxValid = false;
    KXMoney myProvincialSalesTax;
    bool myProvincialSalesTaxValid = false;
    KXMoney myTransferFee;
    KXMoney myExpressFee;
    KXMoney mySubTotal;
    bool mySubTotalSet = false;
    KXShippingGroupIdList myGroups;
};
