#pragma once

#include "KXEnumWrapper.h"
#include "KXShippingGroupId.h"

#include <QList>

// How fast an order is delivered: 1 standard (the default every reset
// returns to), 2 express, 4 overnight, 8 same day.
enum class KXExpressTypeEnum : qint64 { Standard = 1, Express = 2, Overnight = 4, SameDay = 8 };

template <>
struct KXEnumNames<KXExpressTypeEnum>
{
    static void fill(KXEnumToStringTable<KXExpressTypeEnum>& table)
    {
        table.add(1, QStringLiteral("standard"));
        table.add(2, QStringLiteral("express"));
        table.add(4, QStringLiteral("overnight"));
        table.add(8, QStringLiteral("sameday"));
        table.setDefault(1, QStringLiteral("standard"));
    }
};

class KXExpressType : public KXEnumWrapper<KXExpressTypeEnum>
{
public:
    using KXEnumWrapper<KXExpressTypeEnum>::KXEnumWrapper;
    KXExpressType(const KXEnumWrapper<KXExpressTypeEnum>& other) : KXEnumWrapper<KXExpressTypeEnum>(other) {}
    static KXExpressType fromInt(int value) { return KXEnumWrapper<KXExpressTypeEnum>::fromValue(value); }
    QString humanReadableName(const KXShippingGroupId& group) const;
    // The themed icon id of an express kind; empty for the standard delivery.
    QString iconName() const;
};

// The express choice of one shipping group.
class KXExpressKey
{
public:
    KXExpressKey(const KXShippingGroupId& group = KXShippingGroupId(), const KXExpressType& type = KXExpressType())
        : myGroup(group), myType(type) {}
    KXShippingGroupId shippingGroupId() const { return myGroup; }
    KXExpressType expressType() const { return myType; }
    bool operator==(const KXExpressKey& other) const { return myGroup == other.myGroup && myType == other.myType; }

private:
    KXShippingGroupId myGroup;
    KXExpressType myType;
};

class KXAPMPriceKey;

class KXExpressTypeList : public QList<KXExpressType>
{
public:
    using QList<KXExpressType>::QList;
    // Every type is allowed for every shipment method here.
    static KXExpressTypeList allAllowedExpressTypes(int shipmentMethod);
    // The types the catalogue offers for the group (shipping group
    // attribute "express"; type 1 always).
    static KXExpressTypeList supportedExpressTypes(const KXShippingGroupId& group, const KXAPMPriceKey& priceKey);
    KXExpressTypeList intersection(const KXExpressTypeList& other) const;
    bool containsValue(qint64 value) const;
    // By value, each type once.
    KXExpressTypeList sorted() const;
};
