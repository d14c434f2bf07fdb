#include "KXUndoCommandAreaRotateContent.h"

#include "KXAreaAbstract.h"

KXUndoCommandAreaRotateContent::KXUndoCommandAreaRotateContent(const KXAreaAbstractList& areas, int direction,
                                                               QUndoCommand* parent)
    : QUndoCommand(parent), myQuarter(direction == 2 ? -90 : 90)
{
    for (KXAreaAbstract* area : areas)
        myAreas << area;
}

void KXUndoCommandAreaRotateContent::turn(int degrees)
{
    for (const QPointer<KXAreaAbstract>& area : qAsConst(myAreas)) {
        if (area)
            area->applyContentRotation(area->contentRotation() + degrees);
    }
}
