#pragma once

#include "KXAreaFotoAbstract.h"
#include "KXUndoCommandAreaSettings.h"

// Automatic image correction on or off; of the given areas only the photo
// areas (either kind) change.
class KXUndoCommandAreaSetABK : public KXUndoCommandAreaValue<KXAreaFotoAbstract, bool>
{
public:
    KXUndoCommandAreaSetABK(const KXAreaAbstractList& areas, bool status);
};
