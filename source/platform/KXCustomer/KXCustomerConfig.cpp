/*
 * Cleans field names as they come in and keeps each layout as a plain number under its address
 * type's number.
 */
#include "KXCustomerConfig.h"

void KXCustomerConfig::setSuppressedFields(const QStringList& names)
{
    mySuppressed.clear();
    // The lookup lowers the case but does not trim, so blanks must go here.
    for (const QString& name : names)
        mySuppressed.insert(name.trimmed().toLower());
}

KXAddressLayoutType KXCustomerConfig::defaultLayoutType(const KXAddressType& type) const
{
    // A type that was never set gives layout number 0.
    return KXAddressLayoutType(myDefaultLayouts.value(type.value(), 0));
}

void KXCustomerConfig::setDefaultLayoutType(const KXAddressType& type, const KXAddressLayoutType& layout)
{
    myDefaultLayouts.insert(type.value(), layout.value());
}
