#include "KXOperationMoveContentToOptimumPositions.h"

#include "KXAreaFotoAbstract.h"

KXOperationMoveContentToOptimumPositions::KXOperationMoveContentToOptimumPositions(
    const KXAreaAbstractList& areas, KXOptimumPositionProcedure procedures)
    : myAreas(areas), myProcedures(procedures)
{
}

int KXOperationMoveContentToOptimumPositions::moveToOptimumPositions()
{
    if (myProcedures == KXOptimumPositionFitAnew)
        return 0;
    int moved = 0;
    for (KXAreaFotoAbstract* area : myAreas.filter<KXAreaFotoAbstract>()) {
        if (!area->hasContent() || (area->contentOffset().isNull() && area->contentZoom() == 0))
            continue;
        area->applyFoto(area->foto(), QPointF(), 0);
        ++moved;
    }
    return moved;
}
