/*
 * Builds the customer's order list from the server's XML. The list constructor makes one
 * KXOPSOrder from each direct "order" child, and that constructor reads its own attributes through
 * opsMoney and opsFee before it walks the "position" children. Nothing reports a parse error: an
 * unreadable count or id becomes 0, and an unreadable timestamp becomes an invalid QDateTime.
 */
#include "KXOPSOrderList.h"

namespace {

KXMoney opsMoney(const QDomElement& element, const QString& name)
{
    return KXMoney::fromXmlText(element.attribute(name));
}

// One name serves two attributes: "transfer_fee" gives the amount and "transfer_fee_id" the
// article. A missing id yields 0, the same as the default of Fee.
KXOPSOrder::Fee opsFee(const QDomElement& element, const QString& name)
{
    return KXOPSOrder::Fee{opsMoney(element, name), element.attribute(name + QStringLiteral("_id")).toInt()};
}

} // namespace

KXOPSOrder::KXOPSOrder(const QDomElement& element)
    : myOrderId(element.attribute(QStringLiteral("id"))),
      myTimestamp(QDateTime::fromString(element.attribute(QStringLiteral("timestamp")), Qt::ISODate)),
      myBillSum(opsMoney(element, QStringLiteral("bill_sum"))), myStatus(element.attribute(QStringLiteral("status"))),
      myCouponSum(opsMoney(element, QStringLiteral("coupon_sum"))),
      myTransfer(opsFee(element, QStringLiteral("transfer_fee"))),
      myExpress(opsFee(element, QStringLiteral("express_fee"))),
      myPaymethod(opsFee(element, QStringLiteral("paymethod_fee"))),
      myShipment(opsFee(element, QStringLiteral("shipment_fee")))
{
    for (QDomElement position = element.firstChildElement(QStringLiteral("position")); !position.isNull();
         position = position.nextSiblingElement(QStringLiteral("position")))
        myPositions << KXOPSOrderPosition(position.attribute(QStringLiteral("title")),
                                          position.attribute(QStringLiteral("quantity")).toInt(),
                                          opsMoney(position, QStringLiteral("price")),
                                          opsMoney(position, QStringLiteral("total_price")));
}

// A null node has no child elements, so it gives an empty list.
KXOPSOrderList::KXOPSOrderList(const QDomNode& node)
{
    for (QDomElement order = node.firstChildElement(QStringLiteral("order")); !order.isNull();
         order = order.nextSiblingElement(QStringLiteral("order")))
        append(KXOPSOrder(order));
}
