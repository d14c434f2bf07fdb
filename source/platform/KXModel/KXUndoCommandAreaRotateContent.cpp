/*
 * Keeps the photo areas of a list and adds a quarter turn to their content, or takes it off again.
 */
#include "KXUndoCommandAreaRotateContent.h"

#include "KXAreaFotoAbstract.h"

// Only direction 2 gives -90; any other value turns by 90.
KXUndoCommandAreaRotateContent::KXUndoCommandAreaRotateContent(const KXAreaAbstractList& areas, int direction,
                                                               QUndoCommand* parent)
    : QUndoCommand(parent), myQuarter(direction == 2 ? -90 : 90)
{
    for (KXAreaAbstract* area : areas) {
        // Only photos have content that turns and zooms within the frame.
        if (auto* photo = qobject_cast<KXAreaFotoAbstract*>(area))
            myAreas << photo;
    }
}

void KXUndoCommandAreaRotateContent::turn(int degrees)
{
    // The turn is relative to the present rotation; areas deleted meanwhile are skipped.
    for (const QPointer<KXAreaFotoAbstract>& area : qAsConst(myAreas)) {
        if (area)
            area->applyContentRotation(area->contentRotation() + degrees);
    }
}
