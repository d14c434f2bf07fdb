#include "KXUndoCommandAreaSetABK.h"

#include "KXAreaAbstract.h"

KXUndoCommandAreaSetABK::KXUndoCommandAreaSetABK(const KXAreaAbstractList& areas, bool status)
    : KXUndoCommandAreaSettings(areas.isEmpty() ? nullptr : areas.first()->model())
{
    for (KXAreaAbstract* area : areas.filter(KXAreaPhoto | KXAreaPhotoBackground))
        add(area, QStringLiteral("abk"), status);
}
