/*
 * Narrows the list to both kinds of photo area and hands KXUndoCommandAreaValue the reader and
 * writer of their flag.
 */
#include "KXUndoCommandAreaSetABK.h"

KXUndoCommandAreaSetABK::KXUndoCommandAreaSetABK(const KXAreaAbstractList& areas, bool status)
    : KXUndoCommandAreaValue(areas.filter(KXAreaTypePhoto | KXAreaTypePhotoBackground), status,
                             [](const KXAreaFotoAbstract* area) { return area->abkEnabled(); },
                             [](KXAreaFotoAbstract* area, const bool& on) { area->applyABK(on); })
{
}
