#pragma once

#include "KXAPMStatus.h"
#include "KXExpressType.h"
#include "KXMoney.h"
#include "KXOCRBill.h"

#include <QDate>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSet>

// The order server's price calculation of the whole cart: one bill per
// shipping group, the possible express types per group and their
// shipping dates. Empty (invalid) until an answer was stored.
//
// Read from the answer's content element:
//   <bill group="2" total="12.90" transfer_model="1" payment_fee="0.00"
//         shipment_fee="0.00" sales_tax="2.06">
//     <position pos="0" artid="5001" quantity="5" price="2.50" sum="12.50"/>
//     <position pos="1" artid="1001" quantity="1" price="29.95" sum="33.95">
//       <part artid="7601" quantity="1" price="4.00"/>
//     </position>
//     <express id="2" shipping_date="2026-12-18" fee="4.90"/>
//     <coupon code="WINTER" value="5.00"/>
//   </bill>
// (fees, tax, coupons and a position's parts, its add-ons, optional;
// further optional attributes: a bill's "transfer_fee", "express_fee",
// "subtotal", "prov_sales_tax", a position's "non_offer_price",
// "discount_model", "discount_level" and "max_fotos"). A
// content without any bill gives no valid result. The declaration
// elements it writes for a bill:
//   <transfer model="1"/> <express id="1"/> <payment_fee amount="0.00"/>
//   <shipment_fee amount="0.00"/> <sales_tax amount="2.06"/>
class KXOrderCalculationResult
{
public:
    KXOrderCalculationResult() = default;
    explicit KXOrderCalculationResult(const KXAPMStatus& status) : myStatus(status), myValid(true) {}
    KXOrderCalculationResult(const KXAPMStatus& status, const QDomElement& contentNode);

    bool isValid() const { return myValid; }
    // The server holds the cart risky (the content's risky_cart="1").
    bool isRiskyShoppingCart() const { return myRiskyCart; }
    void clear() { *this = KXOrderCalculationResult(); }
    KXAPMStatus apmStatus() const { return myStatus; }
    void addBill(const KXOCRBill& bill) { myBills << bill; }
    QList<KXOCRBill> bills() const { return myBills; }
    // The server lists its bills in the order it wants them declared.
    QList<KXOCRBill> billsInDeclarationOrder() const { return myBills; }
    int numOfBills() const { return myBills.size(); }
    KXOCRBill bill(const KXShippingGroupId& group) const;
    KXMoney totalBillSum() const;
    // The quantities and the sums of all bills' positions.
    int numOfProducts() const;
    KXMoney totalProductsSum() const;
    void setPossibleExpressTypes(const KXShippingGroupId& group, const KXExpressTypeList& types) { myExpressTypes.insert(group, types); }
    KXExpressTypeList possibleExpressTypes() const;
    KXExpressTypeList possibleExpressTypes(const KXShippingGroupId& group) const { return myExpressTypes.value(group); }
    void setShippingDate(const KXExpressKey& key, const QDate& date);
    QDate shippingDate(const KXExpressKey& key) const;
    // The express type the declaration of a group names; 1 when none was chosen.
    void setSelectedExpressType(const KXShippingGroupId& group, int type) { mySelectedExpress.insert(group, type); }

    // The server refused this coupon: it is no longer declared.
    void markCouponAsDefective(const QString& code);
    bool isCouponDefective(const QString& code) const { return myDefectiveCoupons.contains(code); }
    // The coupons of all bills, each code once, and a defective coupon
    // for every refused code that no bill holds.
    KXOCRBillCouponList coupons() const;
    // Gives the bills' positions their whole quantities back, apart from
    // the stored result, so a declaration can take its quantities from them.
    void initForXTCI();

    void buildOrderDeclarationTransferElement(QDomElement& root, const KXShippingGroupId& group) const;
    void buildOrderDeclarationExpressElement(QDomElement& root, const KXShippingGroupId& group) const;
    void buildOrderDeclarationPaymentElement(QDomElement& root, const KXShippingGroupId& group) const;
    void buildOrderDeclarationShipmentElement(QDomElement& root, const KXShippingGroupId& group) const;
    void buildOrderDeclarationSalesTaxElement(QDomElement& root, const KXShippingGroupId& group) const;

private:
    KXAPMStatus myStatus;
    bool myValid = false;
    QList<KXOCRBill> myBills;
    QHash<KXShippingGroupId, KXExpressTypeList> myExpressTypes;
    QHash<QPair<int, qint64>, QDate> myShippingDates;
    QHash<KXShippingGroupId, int> mySelectedExpress;
    QSet<QString> myDefectiveCoupons;
    bool myRiskyCart = false;
};
