#pragma once

#include "KXEnumWrapper.h"

// How an order reaches the customer: 0 picked up at a point of sale,
// 1 by mail; -2 in an order source means any and has no name of its own.
enum class KXDeliveryTypeEnum : qint64 { PointOfSale = 0, Mail = 1 };

template <>
struct KXEnumNames<KXDeliveryTypeEnum>
{
    static void fill(KXEnumToStringTable<KXDeliveryTypeEnum>& table)
    {
        table.add(0, QStringLiteral("pos"));
        table.add(1, QStringLiteral("mail"));
        table.setDefault(1, QStringLiteral("mail"));
    }
};

using KXDeliveryType = KXEnumWrapper<KXDeliveryTypeEnum>;
