#include "KXAreaAbstractList.h"

#include "KXAreaAbstract.h"
#include "KXFoto.h"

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

KXAreaAbstractList KXAreaAbstractList::filter(const KXFoto& foto) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && area->isOfType(KXAreaPhoto | KXAreaPhotoBackground) && KXFoto(area->content()) == foto)
            result << area;
    }
    return result;
}

QSet<int> KXAreaAbstractList::containedAreaTypes() const
{
    QSet<int> types;
    for (KXAreaAbstract* area : *this) {
        if (area)
            types.insert(area->areaType());
    }
    return types;
}
