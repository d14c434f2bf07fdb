#pragma once

#include <QString>

// A way of shipping an order, by id; 0 is none. Methods come from a
// process-wide table (id, name, pick-up points, an additional field the
// customer must fill such as a post number). Known from the start:
// 1 "Standardversand", 2 "Paketshop" (pick-up points), 3 "Packstation"
// (requires the field "postnumber"). An id missing from the table is a
// plain method of that id.
class KXShipmentMethod
{
public:
    KXShipmentMethod() = default;
    static KXShipmentMethod fromId(int id);
    static void define(const KXShipmentMethod& method);

    KXShipmentMethod(int id, const QString& name, bool pickupPoints = false, const QString& additionalFieldKey = QString())
        : myId(id), myName(name), myPickupPoints(pickupPoints), myAdditionalFieldKey(additionalFieldKey) {}

    bool isValid() const { return myId > 0; }
    int id() const { return myId; }
    QString name() const { return myName; }
    bool pickupPointsAvailable() const { return myPickupPoints; }
    bool additionalFieldIsRequired() const { return !myAdditionalFieldKey.isEmpty(); }
    QString additionalFieldKey() const { return myAdditionalFieldKey; }

private:
    int myId = 0;
    QString myName;
    bool myPickupPoints = false;
    QString myAdditionalFieldKey;
};
