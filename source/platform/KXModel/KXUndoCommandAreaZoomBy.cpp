#include "KXUndoCommandAreaZoomBy.h"

#include "KXAreaAbstract.h"

KXUndoCommandAreaZoomBy::KXUndoCommandAreaZoomBy(const KXAreaAbstractList& areas, const QPointF& point, double levels,
                                                 QUndoCommand* parent)
    : QUndoCommand(parent), myPoint(point), myLevels(levels)
{
    for (KXAreaAbstract* area : areas)
        myAreas << area;
}

void KXUndoCommandAreaZoomBy::zoom(double levels)
{
    for (const QPointer<KXAreaAbstract>& area : qAsConst(myAreas)) {
        if (area)
            area->applyContentZoom(area->contentZoom() + levels);
    }
}
