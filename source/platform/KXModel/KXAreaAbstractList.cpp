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

namespace {
bool hasStatus(const KXAreaAbstract* area, int contentStatus)
{
    return (contentStatus & (area->hasContent() ? 2 : 1)) != 0;
}
}

KXAreaAbstractList KXAreaAbstractList::filter(int typeMask, int contentStatus, bool keep) const
{
    KXAreaAbstractList result;
    for (KXAreaAbstract* area : *this) {
        if (area && (area->isOfType(typeMask) && hasStatus(area, contentStatus)) == keep)
            result << area;
    }
    return result;
}

int KXAreaAbstractList::countAreas(int contentStatus) const
{
    int count = 0;
    for (const KXAreaAbstract* area : *this) {
        if (area && hasStatus(area, contentStatus))
            ++count;
    }
    return count;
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

bool KXAreaAbstractList::allAreasHaveSameType() const
{
    for (KXAreaAbstract* area : *this) {
        if (area && first() && area->areaType() != first()->areaType())
            return false;
    }
    return true;
}

KXAreaAbstract* KXAreaAbstractList::firstSVGWithCustomColor() const
{
    for (KXAreaAbstract* area : *this) {
        if (area && area->isOfType(256) && area->content().endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            return area;
    }
    return nullptr;
}
