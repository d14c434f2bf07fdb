#pragma once

#include "KXAreaAbstractList.h"
#include "KXOptimumPositionProcedure.h"

// Places the photos of photo areas where they show best. The stand-in's
// photos carry no faces or analysed regions, so every allowed procedure
// ends in the same placement: the photo centred in its frame and filling
// it (no offset, no zoom). Not an undo step of its own: callers run it
// right after the step that filled the areas.
class KXOperationMoveContentToOptimumPositions
{
public:
    KXOperationMoveContentToOptimumPositions(const KXAreaAbstractList& areas, KXOptimumPositionProcedure procedures);
    // The number of areas whose photo moved.
    int moveToOptimumPositions();

private:
    KXAreaAbstractList myAreas;
    KXOptimumPositionProcedure myProcedures;
};
