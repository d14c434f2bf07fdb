#pragma once

#include "KXAreaFotoAbstract.h"
#include "KXUndoCommandAreaSettings.h"

// Puts a photo into a photo area (either kind); undoing brings the old one back.
class KXUndoCommandSetFoto : public KXUndoCommandAreaValue<KXAreaFotoAbstract, KXFoto>
{
public:
    KXUndoCommandSetFoto(KXAreaFotoAbstract* area, const KXFoto& foto);
};
