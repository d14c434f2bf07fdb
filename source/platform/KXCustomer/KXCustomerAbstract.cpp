#include "KXCustomerAbstract.h"

QString KXCustomerAbstract::get(const KXCustomerFieldType& type, int addressId) const
{
    return myAddresses.value(addressId).value(type.value());
}

void KXCustomerAbstract::set(const KXCustomerFieldType& type, const QString& value, int addressId)
{
    myAddresses[addressId].insert(type.value(), value);
}

KXAddressLayoutType KXCustomerAbstract::layoutType(int addressId) const
{
    return KXAddressLayoutType(get(KXCustomerFieldType(LAYOUT_FIELD), addressId).toInt());
}

void KXCustomerAbstract::setLayoutType(const KXAddressLayoutType& layout, int addressId)
{
    set(KXCustomerFieldType(LAYOUT_FIELD), QString::number(layout.value()), addressId);
}
