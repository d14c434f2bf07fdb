/*
 * Stores just the names of closed sections, so opening removes one.
 */
#include "KXDisclosureGroupSettings.h"

void KXDisclosureGroupSettings::setGroupDisclosed(const KXDisclosureType& type, bool disclosed)
{
    if (disclosed)
        myClosed.remove(type.encode());
    else
        myClosed.insert(type.encode());
}
