#pragma once

#include <QString>

// A store (point of sale) where orders are handed in or picked up: its id
// for the order server, the location id of its pick-up point and its name.
// The current store is the one this installation stands in or the
// customer chose; a null store (id 0) when there is none.
class KXStore
{
public:
    KXStore() = default;
    KXStore(int id, const QString& locationId, const QString& name) : myId(id), myLocationId(locationId), myName(name) {}
    KXStore(int id, const QString& locationId, const QString& name, const QString& street, const QString& zip,
            const QString& city)
        : myId(id), myLocationId(locationId), myName(name), myStreet(street), myZip(zip), myCity(city)
    {
    }

    bool isNull() const { return myId == 0; }
    int id() const { return myId; }
    QString locationId() const { return myLocationId; }
    QString storePrettyPrinted() const { return myName; }
    QString street() const { return myStreet; }
    QString zip() const { return myZip; }
    QString city() const { return myCity; }
    // One line naming the store as lists show it: "name, street, zip city"
    // with the parts it has; its id when it has none.
    QString toString() const;
    bool operator==(const KXStore& other) const { return myId == other.myId; }

    static KXStore currentStore();
    static void setCurrentStore(const KXStore& store);
    // The listed store whose line (toString) is that text; a null store
    // when none is.
    static void setCurrentStore(const QString& text);

private:
    int myId = 0;
    QString myLocationId;
    QString myName;
    QString myStreet;
    QString myZip;
    QString myCity;
};
