#include "KXAreaAbstractList.h"

#include "KXAreaAbstract.h"

KXAreaAbstractList KXAreaAbstractList::filter(int typeMask, bool keep) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && area->isOfType(typeMask) == keep)
            result << area;
    }
    return result;
}

KXAreaAbstractList KXAreaAbstractList::withoutContent() const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && !area->hasContent())
            result << area;
    }
    return result;
}

KXAreaAbstractList KXAreaAbstractList::withContent() const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && area->hasContent())
            result << area;
    }
    return result;
}
