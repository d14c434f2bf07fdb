#pragma once

#include "KXEnumWrapper.h"

// Which address of a customer: 1 the billing address, 2 a shipping address.
// The customer record keeps its name as field 28.
enum class KXAddressTypeEnum : qint64 { Billing = 1, Shipping = 2 };

template <>
struct KXEnumNames<KXAddressTypeEnum>
{
    static void fill(KXEnumToStringTable<KXAddressTypeEnum>& table)
    {
        table.add(1, QStringLiteral("billing"));
        table.add(2, QStringLiteral("shipping"));
        table.setDefault(1, QStringLiteral("billing"));
    }
};

using KXAddressType = KXEnumWrapper<KXAddressTypeEnum>;
