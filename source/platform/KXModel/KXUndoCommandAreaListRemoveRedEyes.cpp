/*
 * Sets the red-eye mark on the photo areas through a reader and a writer handed to
 * KXUndoCommandAreaValue.
 */
#include "KXUndoCommandAreaListRemoveRedEyes.h"

// The list is filtered when the command is built, so an area that gets its photo later is not
// included.
KXUndoCommandAreaListRemoveRedEyes::KXUndoCommandAreaListRemoveRedEyes(const KXAreaAbstractList& areas,
                                                                       QUndoCommand* parent,
                                                                       KXProgressDialogController* progress)
    : KXUndoCommandAreaValue(areas.filter(KXAreaTypePhoto | KXAreaTypePhotoBackground).withContent(), true,
                             [](const KXAreaFotoAbstract* area) { return area->redEyesRemoved(); },
                             [](KXAreaFotoAbstract* area, const bool& removed) { area->applyRedEyesRemoved(removed); })
{
    Q_UNUSED(parent)
    Q_UNUSED(progress)
}
