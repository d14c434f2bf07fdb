#pragma once

#include "KXPaymentMethodList.h"
#include "KXShipmentMethodList.h"
#include "KXSingleton.h"
#include "KXStore.h"

#include <QDomElement>
#include <QList>
#include <QMutex>

// The payment and shipment methods and the stores that the bundled
// catalogue names, as the account offers them unless the order server
// says otherwise:
//   <paymentmethod type="1" payclass="1" name="Rechnung" blockable="1"
//                  differentaddress="0" twofactor="1" formbased="1" fee="9701"
//                  authorization="payment_authorisation" pattern="1"
//                  authtext="..." valuename="mandate" sources="0:1,1:1"/>
//   <shipmentmethod id="0" name="Standardversand" default="1" pickup="1"
//                   prohibited="1,2" groups="1,2" field="postnumber"
//                   pattern="\d{6,10}" intro="Postnummer" regtext="..."
//                   regurl="https://..." reglink="..." fee="9711"/>
//   <store id="101" location="PP-101" name="..." street="..." zip="10115"
//          city="Berlin" favourite="1"/>
// A payment method's sources are "input source:delivery type" pairs
// (empty: every order source); a shipment method's fee article is the
// price of choosing it.
class KXOrderOffers : public KXSingleton<KXOrderOffers>
{
    friend class KXSingleton<KXOrderOffers>;

public:
    // Takes the elements above from a catalogue's root, defining each
    // method process-wide.
    void read(const QDomElement& root);
    void clear();

    KXPaymentMethodList paymentMethods() const;
    KXShipmentMethodList shipmentMethods() const;
    QList<KXStore> stores() const;
    // The store the account marks as its favourite; a null store for none.
    KXStore favouriteStore() const;
    // The article that prices a shipment method; 0 for none.
    int shipmentFeeArticle(int shipmentMethodId) const;

private:
    KXOrderOffers() = default;
    mutable QMutex myMutex;
    KXPaymentMethodList myPaymentMethods;
    KXShipmentMethodList myShipmentMethods;
    QList<KXStore> myStores;
    int myFavouriteStore = 0;
    QHash<int, int> myShipmentFees;
};
