#pragma once

#include "KXAreaFotoAbstract.h"
#include "KXUndoCommandAreaSettings.h"

class KXProgressDialogController;

// Red eyes corrected in the photos of the given areas; areas without a
// photo, and other kinds of area, are left out. The correction itself is
// made when the photo is printed; the progress is not shown, as marking
// the areas takes no time.
class KXUndoCommandAreaListRemoveRedEyes : public KXUndoCommandAreaValue<KXAreaFotoAbstract, bool>
{
public:
    KXUndoCommandAreaListRemoveRedEyes(const KXAreaAbstractList& areas, QUndoCommand* parent,
                                       KXProgressDialogController* progress);
};
