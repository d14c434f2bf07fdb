#pragma once

#include "KXLoopbackAnswer.h"

#include <QDomElement>
#include <QHash>
#include <QJsonObject>
#include <QMap>

#include <optional>

// The shipping addresses of the accounts and the locations of the
// loopback order server:
//   userupdate_request with fields of a shipping address (address_id
//     "new-shipping" or an id the server gave, "S1", "S2", ...): stores the
//     address; a new one is answered with <address_id number="N" id="S1"/>
//     (N its field 27); a street ending "str." gets error 95 with the
//     corrected address (spelled out "straße"), unstored
//   deleteshippingaddress_request <address id/>: removes it; 96 for an
//     unknown id
//   userinfo_request: the stored shipping addresses are added as
//     customer_field elements with their address_id
//   locations_request <search type="all|favourite|zip|city" value/>: the
//     stores (zip: by postcode prefix; city: by part of the name; favourite:
//     by location id)
//   pickuppoints_request <search type="zip|city" value method/>: the
//     pick-up points of shipment method 2 alike; 97 for another method
// Each answer lists <location id location_id name street zip city/>.
class KXLoopbackAddresses
{
public:
    enum ErrorCode { UNKNOWN_ADDRESS = 96, NO_PICKUP_POINTS = 97 };

    static bool namesShippingAddress(const QDomElement& request);
    KXLoopbackAnswer storeShippingAddress(const QDomElement& request, const QString& email, QJsonObject* details);
    KXLoopbackAnswer deleteShippingAddress(const QDomElement& request, const QString& email, QJsonObject* details);
    void addShippingAddresses(KXLoopbackAnswer* userInfo, const QString& email) const;
    static bool isLocationRequest(const QString& name);
    static KXLoopbackAnswer locations(const QDomElement& request, QJsonObject* details);
    // The server's address check spells out a street abbreviated "str.":
    // for such fields, error 95 with the corrected address (its fields of
    // kind firstField and above); none for a street that needs nothing.
    static std::optional<KXLoopbackAnswer> streetCorrection(const QString& request, QMap<int, QString> fields,
                                                            int firstField);

    QJsonObject state() const;
    void restore(const QJsonObject& state);

private:
    // Account e-mail (lower case) -> address id -> field kind -> value.
    QHash<QString, QMap<QString, QMap<int, QString>>> myAddresses;
    int myLastId = 0;
};
