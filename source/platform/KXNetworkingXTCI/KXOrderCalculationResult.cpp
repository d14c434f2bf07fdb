/*
 * Turns the order server's calculation reply into bills, answers questions about them and writes
 * the chosen results into an order declaration. The constructor parses each "bill" element with
 * readBill and collects its express offers into tables keyed by shipping group; the query methods
 * then read the bills and these tables. markCouponAsDefective and initForXTCI change the stored
 * bills later, the latter to make all quantities free again before they are declared. Each
 * buildOrderDeclaration method looks up the bill of a group and appends one child to the given
 * root, or nothing when the group has no bill.
 */
#include "KXOrderCalculationResult.h"

#include "KXArticle.h"
#include "KXOrderStatistic.h"

namespace {
KXMoney moneyAttribute(const QDomElement& element, const QString& name)
{
    return KXMoney::fromXmlText(element.attribute(name));
}

KXOCRBillPositionPartList readParts(const QDomElement& position)
{
    KXOCRBillPositionPartList parts;
    for (QDomElement part = position.firstChildElement(QStringLiteral("part")); !part.isNull();
         part = part.nextSiblingElement(QStringLiteral("part")))
        parts << KXOCRBillPositionPart(part.attribute(QStringLiteral("artid")).toInt(),
                                       part.attribute(QStringLiteral("quantity")).toInt(),
                                       moneyAttribute(part, QStringLiteral("price")));
    return parts;
}

// Reads the bill's attributes first, then its children in document order, so positions, offers and
// coupons keep the server's order. Children with another tag name are skipped.
KXOCRBill readBill(const QDomElement& element)
{
    KXOCRBill bill(KXShippingGroupId(element.attribute(QStringLiteral("group")).toInt()));
    bill.setTotal(moneyAttribute(element, QStringLiteral("total")));
    // The default "1" applies only when the attribute is absent; a present but unreadable value
    // becomes 0. The express type below works the same way.
    bill.setTransferModel(element.attribute(QStringLiteral("transfer_model"), QStringLiteral("1")).toInt());
    bill.setExpressType(element.attribute(QStringLiteral("express_type"), QStringLiteral("1")).toInt());
    bill.setPaymentFee(moneyAttribute(element, QStringLiteral("payment_fee")));
    bill.setShipmentFee(moneyAttribute(element, QStringLiteral("shipment_fee")));
    // The next three setters also record that a value was named, so they must not run for an
    // absent attribute. Otherwise salesTaxIsValid would report a tax the server never sent, and
    // subTotalValue would stop falling back to the total.
    if (element.hasAttribute(QStringLiteral("sales_tax")))
        bill.setSalesTax(moneyAttribute(element, QStringLiteral("sales_tax")));
    if (element.hasAttribute(QStringLiteral("prov_sales_tax")))
        bill.setProvincialSalesTax(moneyAttribute(element, QStringLiteral("prov_sales_tax")));
    if (element.hasAttribute(QStringLiteral("subtotal")))
        bill.setSubTotalValue(moneyAttribute(element, QStringLiteral("subtotal")));
    bill.setTransferFee(moneyAttribute(element, QStringLiteral("transfer_fee")));
    bill.setExpressFee(moneyAttribute(element, QStringLiteral("express_fee")));
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("position")) {
            KXOrderStatistic statistic;
            const int quantity = child.attribute(QStringLiteral("quantity")).toInt();
            statistic.insert(KXArticle::createFromArticleId(child.attribute(QStringLiteral("artid")).toInt()), quantity);
            // The same quantity goes into the statistic and the position, whose constructor also
            // makes it the free quantity: a quantity of 3 starts with 3 free.
            KXOCRBillPosition position(statistic, quantity);
            // An absent "pos" becomes -1, which keeps it distinct from a real position 0.
            position.setRequestPosition(child.attribute(QStringLiteral("pos"), QStringLiteral("-1")).toInt());
            position.setSum(moneyAttribute(child, QStringLiteral("sum")));
            position.setOrderParts(readParts(child));
            position.setPrice(moneyAttribute(child, QStringLiteral("price")));
            position.setNonOfferPrice(moneyAttribute(child, QStringLiteral("non_offer_price")));
            position.setDiscount(child.attribute(QStringLiteral("discount_model")).toInt(),
                                 child.attribute(QStringLiteral("discount_level")).toInt(),
                                 child.attribute(QStringLiteral("max_fotos")).toInt());
            bill.addPosition(position);
        } else if (child.tagName() == QLatin1String("express")) {
            KXOCRBill::Express offer;
            offer.type = child.attribute(QStringLiteral("id")).toInt();
            offer.shippingDate = QDate::fromString(child.attribute(QStringLiteral("shipping_date")), Qt::ISODate);
            offer.fee = moneyAttribute(child, QStringLiteral("fee"));
            bill.addExpressOffer(offer);
        } else if (child.tagName() == QLatin1String("coupon")) {
            KXOCRBillCoupon coupon(child.attribute(QStringLiteral("code")), moneyAttribute(child, QStringLiteral("value")));
            // Only the exact value "1" marks a server campaign; an absent attribute leaves the
            // coupon a customer's own.
            coupon.setUserCoupon(child.attribute(QStringLiteral("campaign")) != QLatin1String("1"));
            bill.addCoupon(coupon);
        }
    }
    return bill;
}

// QDomElement is a handle on a shared node, so attributes set on the returned element still land
// in the tree after it has been appended.
QDomElement appendChild(QDomElement& root, const QString& name)
{
    QDomElement element = root.ownerDocument().createElement(name);
    root.appendChild(element);
    return element;
}
}

KXOrderCalculationResult::KXOrderCalculationResult(const KXAPMStatus& status, const QDomElement& contentNode)
    : myStatus(status)
{
    for (QDomElement element = contentNode.firstChildElement(QStringLiteral("bill")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("bill"))) {
        const KXOCRBill read = readBill(element);
        KXExpressTypeList types;
        for (const KXOCRBill::Express& offer : read.expressOffers()) {
            const KXExpressType type = KXExpressType::fromInt(offer.type);
            types << type;
            // A missing or unreadable date is not stored, but the type itself still counts as
            // possible. shippingDate then returns an invalid date for it.
            if (offer.shippingDate.isValid())
                setShippingDate(KXExpressKey(read.shippingGroupId(), type), offer.shippingDate);
        }
        if (!types.isEmpty())
            setPossibleExpressTypes(read.shippingGroupId(), types);
        myBills << read;
    }
    // Validity depends on having at least one bill; the status passed in is stored but not
    // consulted here.
    myValid = !myBills.isEmpty();
    myRiskyCart = contentNode.attribute(QStringLiteral("risky_cart")) == QLatin1String("1");
}

// The first bill of the group wins. The returned bill is a copy with its own coupon list, yet its
// positions still share their data with the stored bill, so free quantities reduced through it
// count here too.
KXOCRBill KXOrderCalculationResult::bill(const KXShippingGroupId& group) const
{
    for (const KXOCRBill& candidate : myBills) {
        if (candidate.shippingGroupId() == group)
            return candidate;
    }
    return KXOCRBill();
}

KXMoney KXOrderCalculationResult::totalBillSum() const
{
    KXMoney sum(0);
    for (const KXOCRBill& candidate : myBills)
        sum = sum + candidate.total();
    return sum;
}

// Adds up the position quantities over all bills, so positions of 2 and 3 count as 5. Add-on parts
// are not counted.
int KXOrderCalculationResult::numOfProducts() const
{
    int count = 0;
    for (const KXOCRBill& candidate : myBills) {
        for (const KXOCRBillPosition& position : candidate.positions())
            count += position.quantity();
    }
    return count;
}

KXMoney KXOrderCalculationResult::totalProductsSum() const
{
    KXMoney sum(0);
    for (const KXOCRBill& candidate : myBills) {
        for (const KXOCRBillPosition& position : candidate.positions())
            sum = sum + position.sum();
    }
    return sum;
}

// Joins the types of all groups without duplicates: groups offering 1, 2 and 1, 3 together give 1,
// 2 and 3.
KXExpressTypeList KXOrderCalculationResult::possibleExpressTypes() const
{
    KXExpressTypeList all;
    for (const KXExpressTypeList& types : myExpressTypes) {
        for (const KXExpressType& type : types) {
            if (!all.containsValue(type.value()))
                all << type;
        }
    }
    return all;
}

// Stores under the plain group and type values, so shippingDate must build its key in the same
// order to find the entry.
void KXOrderCalculationResult::setShippingDate(const KXExpressKey& key, const QDate& date)
{
    myShippingDates.insert(qMakePair(key.shippingGroupId().value(), key.expressType().value()), date);
}

QDate KXOrderCalculationResult::shippingDate(const KXExpressKey& key) const
{
    return myShippingDates.value(qMakePair(key.shippingGroupId().value(), key.expressType().value()));
}

void KXOrderCalculationResult::markCouponAsDefective(const QString& code)
{
    if (code.isEmpty())
        return;
    // The code is remembered even when no bill carries it, so that coupons() can still list it as
    // refused.
    myDefectiveCoupons.insert(code);
    // Iterates by reference because the flag has to reach the stored bills; coupon lists, unlike
    // positions, are not shared between copies.
    for (KXOCRBill& candidate : myBills)
        candidate.markCouponAsDefective(code);
}

KXOCRBillCouponList KXOrderCalculationResult::coupons() const
{
    KXOCRBillCouponList all;
    QSet<QString> codes;
    for (const KXOCRBill& candidate : myBills) {
        for (const KXOCRBillCoupon& coupon : candidate.coupons()) {
            // The first bill naming a code decides its value: with 5.00 in one bill and 3.00 in
            // the next, the coupon is listed once with 5.00.
            if (!codes.contains(coupon.code()))
                all << coupon;
            codes.insert(coupon.code());
        }
    }
    // Codes marked defective that no bill contains are added as coupons without a value. Those
    // already listed are skipped, since markCouponAsDefective has flagged them in the bills.
    for (const QString& code : myDefectiveCoupons) {
        if (codes.contains(code))
            continue;
        KXOCRBillCoupon refused(code, KXMoney());
        refused.setDefective(true);
        all << refused;
    }
    return all;
}

// Replaces every position with a detached copy, which restores the full free quantity after an
// earlier declaration. Positions handed out before this call keep the old data, so reducing them
// no longer affects these bills; fetch them again afterwards.
void KXOrderCalculationResult::initForXTCI()
{
    for (KXOCRBill& candidate : myBills) {
        QList<KXOCRBillPosition> fresh;
        for (const KXOCRBillPosition& position : candidate.positions())
            fresh << position.detachedCopy();
        candidate.setPositions(fresh);
    }
}

void KXOrderCalculationResult::buildOrderDeclarationTransferElement(QDomElement& root, const KXShippingGroupId& group) const
{
    const KXOCRBill found = bill(group);
    if (found.isValid())
        appendChild(root, QStringLiteral("transfer")).setAttribute(QStringLiteral("model"), found.transferModel());
}

void KXOrderCalculationResult::buildOrderDeclarationExpressElement(QDomElement& root, const KXShippingGroupId& group) const
{
    // The selected type is written, not the one the bill was calculated for; a group without a
    // selection gets 1, the standard type.
    if (bill(group).isValid())
        appendChild(root, QStringLiteral("express")).setAttribute(QStringLiteral("id"), mySelectedExpress.value(group, 1));
}

void KXOrderCalculationResult::buildOrderDeclarationPaymentElement(QDomElement& root, const KXShippingGroupId& group) const
{
    const KXOCRBill found = bill(group);
    if (!found.isValid())
        return;
    QDomElement element = appendChild(root, QStringLiteral("payment_fee"));
    found.paymentFee().toXmlAttribute(element, QStringLiteral("amount"));
}

void KXOrderCalculationResult::buildOrderDeclarationShipmentElement(QDomElement& root, const KXShippingGroupId& group) const
{
    const KXOCRBill found = bill(group);
    // Without a bill the element is left out altogether instead of being written with a zero fee.
    if (!found.isValid())
        return;
    QDomElement element = appendChild(root, QStringLiteral("shipment_fee"));
    found.shipmentFee().toXmlAttribute(element, QStringLiteral("amount"));
}

void KXOrderCalculationResult::buildOrderDeclarationSalesTaxElement(QDomElement& root, const KXShippingGroupId& group) const
{
    const KXOCRBill found = bill(group);
    if (!found.isValid())
        return;
    QDomElement element = appendChild(root, QStringLiteral("sales_tax"));
    // The amount is the bill's sales tax alone; the provincial sales tax is kept separately and
    // not added in.
    found.salesTax().toXmlAttribute(element, QStringLiteral("amount"));
}
