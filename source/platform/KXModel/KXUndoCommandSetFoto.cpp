/*
 * Exchanges the photo of an area together with its offset and zoom, which undo restores as one
 * set.
 */
#include "KXUndoCommandSetFoto.h"

#include "KXAreaFotoAbstract.h"

KXUndoCommandSetFoto::KXUndoCommandSetFoto(KXAreaFotoAbstract* area, const KXFoto& foto)
    : KXUndoCommandFunModel(area ? area->model() : nullptr), myArea(area), myFoto(foto)
{
    if (area) {
        myOldFoto = area->foto();
        myOldOffset = area->contentOffset();
        myOldZoom = area->contentZoom();
    }
}

// Delegating first records the old photo, offset and zoom in this case too.
KXUndoCommandSetFoto::KXUndoCommandSetFoto(KXAreaFotoAbstract* area, const KXFoto& foto,
                                           KXOptimumPositionProcedure procedure)
    : KXUndoCommandSetFoto(area, foto)
{
    myProcedure = procedure;
}

void KXUndoCommandSetFoto::redo()
{
    if (!myArea)
        return;
    // With a procedure set, the photo is applied with offset (0, 0) and zoom 0; otherwise it takes
    // over the old photo's offset and zoom.
    if (myProcedure)
        myArea->applyFoto(myFoto, QPointF(), 0);
    else
        myArea->applyFoto(myFoto, myOldOffset, myOldZoom);
}

void KXUndoCommandSetFoto::undo()
{
    if (myArea)
        myArea->applyFoto(myOldFoto, myOldOffset, myOldZoom);
}
