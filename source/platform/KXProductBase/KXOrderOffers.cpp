/*
 * Fills the payment methods, shipment methods and stores from the child elements of a catalogue's
 * root and hands out copies of them. Reading collects everything in local lists first and then
 * swaps them in under the mutex, kind by kind, so a catalogue may bring only some kinds. Each
 * method is also defined with its own class while it is read, before the mutex is taken. Clearing
 * empties what is held here and does not touch those definitions.
 */
#include "KXOrderOffers.h"

#include "KXNumberList.h"

#include <QMutexLocker>
#include <QUrl>

namespace {
// An absent and an empty attribute look alike here and both give the default. Once there is text,
// only "1" is true: "0" and "true" both give false, even where the default is true.
bool flag(const QDomElement& element, const char* name, bool byDefault)
{
    const QString value = element.attribute(QLatin1String(name));
    return value.isEmpty() ? byDefault : value == QLatin1String("1");
}

KXPaymentMethod readPaymentMethod(const QDomElement& element)
{
    const int type = element.attribute(QStringLiteral("type")).toInt();
    KXPaymentMethod::Offer offer;
    offer.name = element.attribute(QStringLiteral("name"));
    // The fallback applies only when the attribute is absent; payclass="" is read as 0, not 1.
    offer.payClass = element.attribute(QStringLiteral("payclass"), QStringLiteral("1")).toInt();
    offer.blockable = flag(element, "blockable", false);
    offer.differentShippingAddress = flag(element, "differentaddress", true);
    offer.twoFactorHint = flag(element, "twofactor", false);
    offer.formBasedRetry = flag(element, "retry", true);
    offer.authorizationField = element.attribute(QStringLiteral("authorization"));
    offer.authorizationPattern = element.attribute(QStringLiteral("pattern"));
    offer.authorizationText = element.attribute(QStringLiteral("authtext"));
    offer.authorizationValueName = element.attribute(QStringLiteral("valuename"));
    // Skipping empty parts makes an absent attribute an empty list instead of a list with one
    // empty text. "0:1,1:1" gives "0:1" and "1:1"; blanks around a part are kept, unlike in the
    // number lists.
    offer.orderSources = element.attribute(QStringLiteral("sources")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The object returned below is given the type number alone, so the form flag, the fee and the
    // offer are passed on solely through these two calls.
    KXPaymentMethod::defineMethod(type, flag(element, "formbased", false), element.attribute(QStringLiteral("fee")).toInt());
    KXPaymentMethod::defineOffer(type, offer);
    return KXPaymentMethod(type);
}

KXShipmentMethod readShipmentMethod(const QDomElement& element)
{
    KXShipmentMethod method(element.attribute(QStringLiteral("id")).toInt(), element.attribute(QStringLiteral("name")),
                            flag(element, "pickup", false), element.attribute(QStringLiteral("field")));
    method.setDefault(flag(element, "default", false));
    method.setProhibitedPayMethods(KXNumberList::read(element.attribute(QStringLiteral("prohibited"))));
    method.setShippingGroups(KXNumberList::read(element.attribute(QStringLiteral("groups"))));
    method.setIconFilename(element.attribute(QStringLiteral("icon")));
    method.setAdditionalField(element.attribute(QStringLiteral("intro")), element.attribute(QStringLiteral("pattern")));
    method.setRegistration(element.attribute(QStringLiteral("regtext")), QUrl(element.attribute(QStringLiteral("regurl"))),
                           element.attribute(QStringLiteral("reglink")));
    // Comes after the last setter, so that the definition and the returned method are made from
    // the same complete values.
    KXShipmentMethod::define(method);
    return method;
}
}

void KXOrderOffers::read(const QDomElement& root)
{
    // A catalogue without an element of a kind keeps what is known of it.
    KXPaymentMethodList payments;
    for (QDomElement element = root.firstChildElement(QStringLiteral("paymentmethod")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("paymentmethod")))
        payments << readPaymentMethod(element);
    KXShipmentMethodList shipments;
    QHash<int, int> fees;
    for (QDomElement element = root.firstChildElement(QStringLiteral("shipmentmethod")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("shipmentmethod"))) {
        const KXShipmentMethod method = readShipmentMethod(element);
        shipments << method;
        // A repeated id overwrites the earlier fee, while the list above keeps both methods. An
        // absent fee is stored as 0, the same answer a lookup gives for an unknown id.
        fees.insert(method.id(), element.attribute(QStringLiteral("fee")).toInt());
    }
    QList<KXStore> stores;
    int favourite = 0;
    for (QDomElement element = root.firstChildElement(QStringLiteral("store")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("store"))) {
        const KXStore store(element.attribute(QStringLiteral("id")).toInt(), element.attribute(QStringLiteral("location")),
                            element.attribute(QStringLiteral("name")), element.attribute(QStringLiteral("street")),
                            element.attribute(QStringLiteral("zip")), element.attribute(QStringLiteral("city")));
        stores << store;
        // The last store marked wins; without a mark the favourite stays 0.
        if (flag(element, "favourite", false))
            favourite = store.id();
    }
    // Taken only after parsing, so the getters are not held up by it, and kept to the end, so that
    // no getter runs between two of the replacements.
    QMutexLocker locker(&myMutex);
    if (!payments.isEmpty())
        myPaymentMethods = payments;
    // The fees are keyed by the ids of these methods, so both are replaced together or not at all.
    if (!shipments.isEmpty()) {
        myShipmentMethods = shipments;
        myShipmentFees = fees;
    }
    // The favourite goes with its list: new stores without a mark reset an earlier favourite to 0.
    if (!stores.isEmpty()) {
        myStores = stores;
        myFavouriteStore = favourite;
    }
}

void KXOrderOffers::clear()
{
    QMutexLocker locker(&myMutex);
    myPaymentMethods.clear();
    myShipmentMethods.clear();
    myStores.clear();
    myFavouriteStore = 0;
    myShipmentFees.clear();
}

KXPaymentMethodList KXOrderOffers::paymentMethods() const
{
    QMutexLocker locker(&myMutex);
    // The copy is made while the lock is held, so the caller can walk through it while another
    // thread reads a new catalogue.
    return myPaymentMethods;
}

KXShipmentMethodList KXOrderOffers::shipmentMethods() const
{
    QMutexLocker locker(&myMutex);
    return myShipmentMethods;
}

QList<KXStore> KXOrderOffers::stores() const
{
    QMutexLocker locker(&myMutex);
    return myStores;
}

KXStore KXOrderOffers::favouriteStore() const
{
    QMutexLocker locker(&myMutex);
    // Compares ids under the lock and returns the store by value, so no reference into the list
    // outlives the lock.
    for (const KXStore& store : myStores)
        if (store.id() == myFavouriteStore)
            return store;
    return KXStore();
}

int KXOrderOffers::shipmentFeeArticle(int shipmentMethodId) const
{
    QMutexLocker locker(&myMutex);
    return myShipmentFees.value(shipmentMethodId);
}
