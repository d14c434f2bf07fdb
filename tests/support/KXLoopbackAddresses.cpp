/*
 * Keeps the shipping addresses customers save and answers searches for stores and pick-up points
 * from two fixed tables. The address methods share one map, keyed by the account's normalized
 * e-mail, then by address id, then by field kind, and one id counter that runs across accounts.
 * Storing checks the street of each address in the request before it writes any of them. The
 * location search uses no stored state, so it can be called without an object. Saving and
 * restoring carry both the map and the counter, so ids given out earlier keep their meaning.
 */
#include "KXLoopbackAddresses.h"

#include "KXLoopbackAccounts.h"

#include <QList>

namespace {
const QString NEW_SHIPPING_ADDRESS = QStringLiteral("new-shipping");
const int ADDRESS_NUMBER = 27;
const int STREET = 37;
const int PICKUP_METHOD = 2;

struct Location
{
    int id;
    const char* locationId;
    const char* name;
    const char* street;
    const char* zip;
    const char* city;
};

const Location STORES[] = {
    {101, "PP-101", "Fotomarkt Mitte", "Hauptstraße 1", "10115", "Berlin"},
    {102, "PP-102", "Fotomarkt Nord", "Nordring 12", "20095", "Hamburg"},
    {103, "PP-103", "Fotomarkt Süd", "Marienplatz 3", "80331", "München"},
};
const Location PICKUP_POINTS[] = {
    {2001, "PS-2001", "Paketshop Kiosk am Markt", "Markt 5", "10117", "Berlin"},
    {2002, "PS-2002", "Paketshop Schreibwaren Lenz", "Gartenweg 9", "10119", "Berlin"},
    {2003, "PS-2003", "Paketshop Hafenkiosk", "Kai 2", "20097", "Hamburg"},
};

// Besides the marker for a new address, an id is "S" with a positive number behind it. toInt()
// gives 0 for text that is no number, so "S12" passes while "S", "S0" and "Sx" do not.
bool isShippingAddressId(const QString& id)
{
    return id == NEW_SHIPPING_ADDRESS || (id.startsWith(QLatin1Char('S')) && id.mid(1).toInt() > 0);
}

// The shipping address fields of the request, by address id.
QMap<QString, QMap<int, QString>> shippingFields(const QDomElement& request)
{
    QMap<QString, QMap<int, QString>> addresses;
    for (QDomElement field = request.firstChildElement(QStringLiteral("customer_field")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("customer_field"))) {
        // A field without the attribute has an empty id here and is skipped, which keeps other
        // customer fields of the same request out of the shipping addresses. Of two fields with
        // the same type and address id the later one wins.
        const QString id = field.attribute(QStringLiteral("address_id"));
        if (isShippingAddressId(id))
            addresses[id].insert(field.attribute(QStringLiteral("type")).toInt(), field.text());
    }
    return addresses;
}

}

bool KXLoopbackAddresses::namesShippingAddress(const QDomElement& request)
{
    return request.tagName() == QLatin1String("userupdate_request") && !shippingFields(request).isEmpty();
}

std::optional<KXLoopbackAnswer> KXLoopbackAddresses::streetCorrection(const QString& request, QMap<int, QString> fields,
                                                                      int firstField)
{
    // The fields come by value, so the corrected street changes only this copy and never the
    // caller's map. The ending is compared case-sensitively, so "STR." passes uncorrected.
    const QString street = fields.value(STREET);
    if (!street.endsWith(QLatin1String("str.")))
        return std::nullopt;
    KXLoopbackAnswer corrected = KXLoopbackAnswer::failure(
        request, KXLoopbackAnswer::REQUEST_FAULT, QStringLiteral("Die Adresse wurde korrigiert. Bitte prüfen Sie sie."));
    // Cuts the four characters "str." and appends the full word: "Gartenstr." has 10 characters,
    // the first 6 are "Garten", and the result is "Gartenstraße".
    fields.insert(STREET, street.left(street.size() - 4) + QStringLiteral("straße"));
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        if (field.key() >= firstField)
            corrected.addContentElement(QStringLiteral("customer_field"), field.value())
                .setAttribute(QStringLiteral("type"), field.key());
    return corrected;
}

KXLoopbackAnswer KXLoopbackAddresses::storeShippingAddress(const QDomElement& request, const QString& email,
                                                           QJsonObject* details)
{
    const QString name = request.tagName();
    const QMap<QString, QMap<int, QString>> addresses = shippingFields(request);
    // This pass has to finish before the storing loop begins. With two addresses in the request
    // and only the second one abbreviated, the first must not be stored either, because the client
    // gets an error for the whole request.
    for (auto address = addresses.cbegin(); address != addresses.cend(); ++address) {
        if (std::optional<KXLoopbackAnswer> corrected = streetCorrection(name, address.value(), 0)) {
            details->insert(QStringLiteral("corrected"), address.key());
            return *corrected;
        }
    }
    KXLoopbackAnswer answer(name);
    // The reference creates the account's entry on first use. It stays valid in the loop below
    // because that changes only the inner map, not the hash holding it.
    QMap<QString, QMap<int, QString>>& stored = myAddresses[KXLoopbackAccounts::emailKey(email)];
    for (auto address = addresses.cbegin(); address != addresses.cend(); ++address) {
        QString id = address.key();
        // An id this account does not hold is treated like a new address: if "S7" is sent, is not
        // stored here and the counter stands at 3, the address becomes "S4". Only such addresses
        // are reported back; one stored under its known id leaves the answer without an element
        // for it.
        if (id == NEW_SHIPPING_ADDRESS || !stored.contains(id)) {
            id = QStringLiteral("S%1").arg(++myLastId);
            QDomElement given = answer.addContentElement(QStringLiteral("address_id"));
            given.setAttribute(QStringLiteral("number"), address->value(ADDRESS_NUMBER));
            given.setAttribute(QStringLiteral("id"), id);
        }
        // Replaces the whole field map of the address, so a client changing one field must send
        // the others along or they are gone.
        stored.insert(id, address.value());
        details->insert(QStringLiteral("shipping_address"), id);
    }
    return answer;
}

KXLoopbackAnswer KXLoopbackAddresses::deleteShippingAddress(const QDomElement& request, const QString& email,
                                                            QJsonObject* details)
{
    const QString id = request.firstChildElement(QStringLiteral("address")).attribute(QStringLiteral("id"));
    details->insert(QStringLiteral("shipping_address"), id);
    // remove() returns how many entries it took out, so 0 means that this account has no such
    // address, even if another account does.
    if (myAddresses[KXLoopbackAccounts::emailKey(email)].remove(id) == 0)
        return KXLoopbackAnswer::failure(request.tagName(), UNKNOWN_ADDRESS,
                                         QStringLiteral("Diese Lieferadresse ist nicht bekannt."));
    return KXLoopbackAnswer(request.tagName());
}

void KXLoopbackAddresses::addShippingAddresses(KXLoopbackAnswer* userInfo, const QString& email) const
{
    // value() yields an empty map for an account without addresses and, unlike operator[], adds no
    // entry, so nothing is appended to the answer then.
    const QMap<QString, QMap<int, QString>> stored = myAddresses.value(KXLoopbackAccounts::emailKey(email));
    for (auto address = stored.cbegin(); address != stored.cend(); ++address)
        for (auto field = address->cbegin(); field != address->cend(); ++field) {
            QDomElement element = userInfo->addContentElement(QStringLiteral("customer_field"), field.value());
            element.setAttribute(QStringLiteral("type"), field.key());
            element.setAttribute(QStringLiteral("address_id"), address.key());
        }
}

bool KXLoopbackAddresses::isLocationRequest(const QString& name)
{
    return name == QLatin1String("locations_request") || name == QLatin1String("pickuppoints_request");
}

KXLoopbackAnswer KXLoopbackAddresses::locations(const QDomElement& request, QJsonObject* details)
{
    const QString name = request.tagName();
    const QDomElement search = request.firstChildElement(QStringLiteral("search"));
    const QString type = search.attribute(QStringLiteral("type"));
    const QString value = search.attribute(QStringLiteral("value")).trimmed();
    *details = {{QStringLiteral("search"), type}, {QStringLiteral("value"), value}};
    QList<Location> candidates;
    if (name == QLatin1String("pickuppoints_request")) {
        // A missing or non-numeric method becomes 0 and is rejected like any other foreign method.
        const int method = search.attribute(QStringLiteral("method")).toInt();
        details->insert(QStringLiteral("method"), method);
        if (method != PICKUP_METHOD)
            return KXLoopbackAnswer::failure(name, NO_PICKUP_POINTS,
                                             QStringLiteral("Dieser Versender hat keine Abholorte."));
        candidates = QList<Location>(std::begin(PICKUP_POINTS), std::end(PICKUP_POINTS));
    } else {
        candidates = QList<Location>(std::begin(STORES), std::end(STORES));
    }
    KXLoopbackAnswer answer(name);
    for (const Location& location : candidates) {
        // Every text starts with and contains the empty string, so zip and city demand a value;
        // otherwise a blank search would list the whole table. Among the pick-up points, zip "101"
        // finds 10117 and 10119 but not 20097, and city "burg" finds Hamburg. An unknown search
        // type matches nothing.
        const bool found = type == QLatin1String("all")
                           || (type == QLatin1String("favourite") && value == QLatin1String(location.locationId))
                           || (type == QLatin1String("zip") && !value.isEmpty()
                               && QString::fromUtf8(location.zip).startsWith(value))
                           || (type == QLatin1String("city") && !value.isEmpty()
                               && QString::fromUtf8(location.city).contains(value, Qt::CaseInsensitive));
        if (!found)
            continue;
        QDomElement element = answer.addContentElement(QStringLiteral("location"));
        element.setAttribute(QStringLiteral("id"), location.id);
        element.setAttribute(QStringLiteral("location_id"), QString::fromUtf8(location.locationId));
        // The tables hold UTF-8 text with umlauts, as in "München", which a Latin-1 conversion
        // would garble.
        element.setAttribute(QStringLiteral("name"), QString::fromUtf8(location.name));
        element.setAttribute(QStringLiteral("street"), QString::fromUtf8(location.street));
        element.setAttribute(QStringLiteral("zip"), QString::fromUtf8(location.zip));
        element.setAttribute(QStringLiteral("city"), QString::fromUtf8(location.city));
    }
    // The answer always has a content, an empty one for no match.
    answer.content();
    return answer;
}

QJsonObject KXLoopbackAddresses::state() const
{
    QJsonObject accounts;
    for (auto account = myAddresses.cbegin(); account != myAddresses.cend(); ++account) {
        QJsonObject addresses;
        for (auto address = account->cbegin(); address != account->cend(); ++address) {
            QJsonObject fields;
            // JSON object keys are strings, so the numeric field kind is written in decimal and
            // parsed back by restore().
            for (auto field = address->cbegin(); field != address->cend(); ++field)
                fields.insert(QString::number(field.key()), field.value());
            addresses.insert(address.key(), fields);
        }
        accounts.insert(account.key(), addresses);
    }
    return {{QStringLiteral("shipping_addresses"), accounts}, {QStringLiteral("last_id"), myLastId}};
}

void KXLoopbackAddresses::restore(const QJsonObject& state)
{
    myAddresses.clear();
    const QJsonObject accounts = state.value(QStringLiteral("shipping_addresses")).toObject();
    for (auto account = accounts.begin(); account != accounts.end(); ++account) {
        const QJsonObject addresses = account.value().toObject();
        for (auto address = addresses.begin(); address != addresses.end(); ++address) {
            const QJsonObject fields = address.value().toObject();
            // Taking the reference creates the address before its fields are read, so one saved
            // without fields still keeps its id.
            QMap<int, QString>& stored = myAddresses[account.key()][address.key()];
            for (auto field = fields.begin(); field != fields.end(); ++field)
                stored.insert(field.key().toInt(), field.value().toString());
        }
    }
    // Without a saved counter this is 0 and the next new address gets "S1". The counter must come
    // from the same state as the addresses, or a new id could overwrite a stored address.
    myLastId = state.value(QStringLiteral("last_id")).toInt();
}
