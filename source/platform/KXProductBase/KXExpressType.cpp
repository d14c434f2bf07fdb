/*
 * Names the express kinds for the user and for the icon theme, and works out which kinds a choice
 * can hold. Types are compared by their number throughout, so lists made from catalogue values and
 * lists built here can be combined. The list methods return new lists and leave the one they are
 * called on unchanged.
 */
#include "KXExpressType.h"

#include "KXAPMPriceKey.h"
#include "KXArticleCatalogue.h"

#include <QCoreApplication>

#include <algorithm>

QString KXExpressType::humanReadableName(const KXShippingGroupId&) const
{
    switch (value()) {
    case 2:
        return QCoreApplication::translate("KXExpressType", "Expresslieferung");
    case 4:
        return QCoreApplication::translate("KXExpressType", "Lieferung über Nacht");
    case 8:
        return QCoreApplication::translate("KXExpressType", "Lieferung am selben Tag");
    default:
        // Takes 1 and also a value without a case above, so the text is never empty.
        return QCoreApplication::translate("KXExpressType", "Standardlieferung");
    }
}

KXExpressTypeList KXExpressTypeList::allAllowedExpressTypes(int)
{
    return {KXExpressType(KXExpressTypeEnum::Standard), KXExpressType(KXExpressTypeEnum::Express),
            KXExpressType(KXExpressTypeEnum::Overnight), KXExpressType(KXExpressTypeEnum::SameDay)};
}

KXExpressTypeList KXExpressTypeList::supportedExpressTypes(const KXShippingGroupId& group, const KXAPMPriceKey&)
{
    // Standard goes in first, so the list is never empty and a 1 from the catalogue is not added
    // again: 2, 1, 2 gives 1, 2.
    KXExpressTypeList types{KXExpressType(KXExpressTypeEnum::Standard)};
    for (int value : KXArticleCatalogue::instance()->expressTypes(group.value())) {
        if (!types.containsValue(value))
            types << KXExpressType::fromInt(value);
    }
    return types;
}

KXExpressTypeList KXExpressTypeList::intersection(const KXExpressTypeList& other) const
{
    // Order and repeats come from this list, not from the other: 4, 2, 4 met with 2, 4 stays 4, 2,
    // 4.
    KXExpressTypeList result;
    for (const KXExpressType& type : *this) {
        if (other.containsValue(type.value()))
            result << type;
    }
    return result;
}

bool KXExpressTypeList::containsValue(qint64 value) const
{
    for (const KXExpressType& type : *this) {
        if (type.value() == value)
            return true;
    }
    return false;
}

QString KXExpressType::iconName() const
{
    return value() == 1 ? QString() : QStringLiteral("express_%1").arg(encode());
}

KXExpressTypeList KXExpressTypeList::sorted() const
{
    QList<qint64> values;
    for (const KXExpressType& type : *this)
        if (!values.contains(type.value()))
            values << type.value();
    std::sort(values.begin(), values.end());
    KXExpressTypeList result;
    for (const qint64 value : values)
        result << KXExpressType::fromInt(int(value));
    return result;
}
