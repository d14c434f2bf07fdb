/*
 * Builds the pieces of an order's XML header from the status passed in and from application-wide
 * singletons for the customer, the stores, the cart and the ordering details. buildOrderHeaderBase
 * runs the builders of the common header in a fixed order; express fee, coupon, payment fee and
 * shipment fee stay outside it and are called separately. Nothing is stored here between calls, so
 * the same arguments can give different XML once the customer or the current store has changed.
 */
#include "KXXTCIOrderHandlerAbstract.h"

#include "KXAPMStatus.h"
#include "KXArticle.h"
#include "KXCustomer.h"
#include "KXDeliveryType.h"
#include "KXOCRBillCoupon.h"
#include "KXOrderGroup.h"
#include "KXOrderingDetails.h"
#include "KXShippingGroupId.h"
#include "KXStoreList.h"

namespace {
// Compared with the customer's shippingTypeSelection(); with another selection no shipping address
// is written.
const int SEPARATE_SHIPPING_ADDRESS = 2;
// Number of the customer field whose content is sent as the id of the shipping address.
const int SHIPPING_ADDRESS_FIELD = 20;
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderShippingGroup(QDomElement& element,
                                                               const KXShippingGroupId& shippingGroupId) const
{
    QDomElement group = buildDomElement(element, QStringLiteral("group"));
    shippingGroupId.toXML(group, QStringLiteral("id"));
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderInputSource(QDomElement& element, const KXAPMStatus& status) const
{
    QDomElement inputSource = buildDomElement(element, QStringLiteral("input_source"));
    // The input source is reduced to a flag: 0 stays 0, while a 3, say, is sent as 1.
    addAttribute(inputSource, QStringLiteral("id"), status.inputSource() != 0 ? 1 : 0);
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderDeliveryType(QDomElement& element, const KXAPMStatus& status) const
{
    QDomElement deliveryType = buildDomElement(element, QStringLiteral("delivery_type"));
    addAttribute(deliveryType, QStringLiteral("id"), KXDeliveryType::fromValue(status.deliveryType()).encode());
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderPayment(QDomElement& element, const KXAPMStatus& status,
                                                         bool details) const
{
    // The payment method creates the element itself, so its name is decided there; the
    // authorisations go onto the element it returns.
    QDomElement payment = status.paymentMethod().buildOrderHeaderPayment(element);
    if (!details)
        return;
    // Held in a local so that both iterators belong to the same hash. The keys become attribute
    // names and must therefore be valid XML names. QHash has no fixed order, so the order in which
    // they are added means nothing.
    const QHash<QString, QString> authorizations = status.paymentAuthorizations();
    for (auto entry = authorizations.cbegin(); entry != authorizations.cend(); ++entry)
        addAttribute(payment, entry.key(), entry.value());
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderLocation(QDomElement& element, const KXAPMStatus& status) const
{
    QDomElement location = buildDomElement(element, QStringLiteral("location"));
    // "0" is the id outside a point of sale. At a point of sale the same attribute is written
    // again with the store's id, so this line has to come first.
    addAttribute(location, QStringLiteral("id"), QStringLiteral("0"));
    if (status.isPointOfSale())
        addAttribute(location, QStringLiteral("id"), KXStoreList::instance()->findStoreID(KXStore::currentStore()));
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderShipmentMethod(QDomElement& element, const KXAPMStatus& status,
                                                                bool details) const
{
    const KXShipmentMethod method = status.shipmentMethod();
    if (!method.isValid())
        return;
    QDomElement shipment = buildDomElement(element, QStringLiteral("shipment_method"));
    addAttribute(shipment, QStringLiteral("id"), method.id());
    if (!details)
        return;
    // The pick-up point is the location of the current store, not a value taken from the status.
    if (method.pickupPointsAvailable())
        addAttribute(shipment, QStringLiteral("pickup_point_id"),
                     KXStoreList::instance()->findStore(KXStore::currentStore()).locationId());
    // The method names its own extra attribute: one key serves both as the attribute's name and to
    // look up the value in the status.
    if (method.additionalFieldIsRequired())
        addAttribute(shipment, method.additionalFieldKey(), status.shipmentMethodValues().value(method.additionalFieldKey()));
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderCurrency(QDomElement& element) const
{
    QDomElement currency = buildDomElement(element, QStringLiteral("currency"));
    addAttribute(currency, QStringLiteral("id"), KXOrderingDetails::instance()->currency());
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderBillingAddress(QDomElement& element) const
{
    QDomElement address = buildDomElement(element, QStringLiteral("billing_address"));
    addAttribute(address, QStringLiteral("id"), KXCustomer::instance()->billingAddressId());
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderShippingAddress(QDomElement& element) const
{
    const KXCustomer* customer = KXCustomer::instance();
    if (customer->shippingTypeSelection() != SEPARATE_SHIPPING_ADDRESS)
        return;
    QDomElement address = buildDomElement(element, QStringLiteral("shipping_address"));
    addAttribute(address, QStringLiteral("id"), customer->get(KXCustomerFieldType(SHIPPING_ADDRESS_FIELD)));
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderFotopack(QDomElement& element) const
{
    // Set on the header element itself, not on a child, and written for false as well as for true.
    addAttribute(element, QStringLiteral("photopack_enabled"), KXCustomer::instance()->hasBoughtFotopack());
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderExpressFee(QDomElement& element,
                                                            const KXShippingGroupId& shippingGroupId) const
{
    // Several groups together (the null id) have no order, so no express fee;
    // asking the cart for it would only make an empty order.
    if (shippingGroupId.isNull())
        return;
    const KXArticle express = KXOrderGroup::instance()->expressArticle(shippingGroupId);
    if (!express.isValid())
        return;
    QDomElement fee = buildDomElement(element, QStringLiteral("express_fee"));
    express.toArtIdAttribute(fee);
}

// The check comes before the element is made, so an empty code leaves no coupon_campaign behind. A
// subclass that declares its own buildOrderHeaderCoupon hides both overloads unless it brings them
// back with a using declaration.
void KXXTCIOrderHandlerAbstract::buildOrderHeaderCoupon(QDomElement& element, const QString& code) const
{
    if (code.isEmpty())
        return;
    QDomElement coupon = buildDomElement(element, QStringLiteral("coupon_campaign"));
    addAttribute(coupon, QStringLiteral("code"), code);
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderCoupon(QDomElement& element, const KXOCRBillCoupon& coupon) const
{
    // A valid coupon worth zero is left out; one without a code is dropped by the overload called
    // here.
    if (coupon.isValid() && coupon.value() > KXMoney(0))
        buildOrderHeaderCoupon(element, coupon.code());
}

void KXXTCIOrderHandlerAbstract::buildOrderHeaderPaymentFee(QDomElement& element, const KXAPMStatus& status) const
{
    const KXArticle fee = status.paymentMethod().paymentFeeProduct();
    if (!fee.isValid())
        return;
    QDomElement child = buildDomElement(element, QStringLiteral("paymethod_fee"));
    fee.toArtIdAttribute(child);
}

// Uses the same element name as buildOrderHeaderShipmentMethod, but without pick-up point or
// additional field.
void KXXTCIOrderHandlerAbstract::buildOrderHeaderShipmentFee(QDomElement& element, const KXAPMStatus& status) const
{
    const KXShipmentMethod method = status.shipmentMethod();
    if (!method.isValid())
        return;
    // The catalogue has no fee articles of shipment methods: the method
    // stands for its fee.
    QDomElement child = buildDomElement(element, QStringLiteral("shipment_method"));
    addAttribute(child, QStringLiteral("id"), method.id());
}

// The details flag reaches the payment and the shipment method only. Without a valid shipment
// method and without a separate shipping address, the element gets the group, input source,
// delivery type, payment, location, currency and billing address, plus the photopack_enabled
// attribute.
void KXXTCIOrderHandlerAbstract::buildOrderHeaderBase(QDomElement& element, const KXShippingGroupId& shippingGroupId,
                                                      const KXAPMStatus& status, bool details) const
{
    buildOrderHeaderShippingGroup(element, shippingGroupId);
    buildOrderHeaderInputSource(element, status);
    buildOrderHeaderDeliveryType(element, status);
    buildOrderHeaderPayment(element, status, details);
    buildOrderHeaderLocation(element, status);
    buildOrderHeaderShipmentMethod(element, status, details);
    buildOrderHeaderCurrency(element);
    buildOrderHeaderBillingAddress(element);
    buildOrderHeaderShippingAddress(element);
    buildOrderHeaderFotopack(element);
}
