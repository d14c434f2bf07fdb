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

    bool isNull() const { return myId == 0; }
    int id() const { return myId; }
    QString locationId() const { return myLocationId; }
    QString storePrettyPrinted() const { return myName; }
    QString toString() const { return QString::number(myId); }
    bool operator==(const KXStore& other) const { return myId == other.myId; }

    static KXStore currentStore();
    static void setCurrentStore(const KXStore& store);

private:
    int myId = 0;
    QString myLocationId;
    QString myName;
};
