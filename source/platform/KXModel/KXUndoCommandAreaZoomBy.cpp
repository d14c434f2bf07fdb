/*
 * Keeps the photos among the given areas and shifts the zoom of each by the same number of levels.
 */
#include "KXUndoCommandAreaZoomBy.h"

#include "KXAreaFotoAbstract.h"

KXUndoCommandAreaZoomBy::KXUndoCommandAreaZoomBy(const KXAreaAbstractList& areas, const QPointF& point, double levels,
                                                 QUndoCommand* parent)
    : QUndoCommand(parent), myPoint(point), myLevels(levels)
{
    for (KXAreaAbstract* area : areas) {
        // Only photos have content that turns and zooms within the frame.
        if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
            myAreas << photo;
    }
}

void KXUndoCommandAreaZoomBy::zoom(double levels)
{
    for (const QPointer<KXAreaFotoAbstract>& area : qAsConst(myAreas)) {
        // Relative to the present zoom: with 0.5 levels, redo asks for 2.5 on a photo at 2, and
        // undo subtracts 0.5 again.
        if (area)
            area->applyContentZoom(area->contentZoom() + levels);
    }
}
