#pragma once

#include "KXFoto.h"
#include "KXOptimumPositionProcedure.h"
#include "KXUndoCommandFunModel.h"

#include <QPointF>
#include <QPointer>
#include <optional>

class KXAreaFotoAbstract;

// Puts a photo into a photo area; with a procedure the photo is placed in
// the frame anew, else it keeps the area's offset and zoom. Undoing brings
// back the photo and its placement.
class KXUndoCommandSetFoto : public KXUndoCommandFunModel
{
public:
    KXUndoCommandSetFoto(KXAreaFotoAbstract* area, const KXFoto& foto);
    KXUndoCommandSetFoto(KXAreaFotoAbstract* area, const KXFoto& foto, KXOptimumPositionProcedure procedure);
    void redo() override;
    void undo() override;
    std::optional<KXOptimumPositionProcedure> procedure() const { return myProcedure; }

private:
    QPointer<KXAreaFotoAbstract> myArea;
    KXFoto myFoto;
    std::optional<KXOptimumPositionProcedure> myProcedure;
    KXFoto myOldFoto;
    QPointF myOldOffset;
    double myOldZoom = 0;
};
