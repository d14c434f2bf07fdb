/*
 * Wraps a single area in a list so that KXUndoCommandAreaValue can set its clipart configuration
 * through the two functions given here.
 */
#pragma once

#include "KXAreaWithClipart.h"
#include "KXUndoCommandAreaSettings.h"

// Gives an area's clipart another configuration (colours, spot colour,
// mirroring).
class KXUndoCommandAreaSetClipartConfiguration : public KXUndoCommandAreaValue<KXAreaWithClipart, KXClipartConfiguration>
{
public:
    // The configuration is replaced as a whole, so a caller changing one colour passes the other
    // settings along too.
    KXUndoCommandAreaSetClipartConfiguration(KXAreaWithClipart* area, const KXClipartConfiguration& configuration)
        : KXUndoCommandAreaValue(
              KXAreaAbstractList{area}, configuration,
              [](const KXAreaWithClipart* target) { return target->clipartConfiguration(); },
              [](KXAreaWithClipart* target, const KXClipartConfiguration& value) {
                  target->applyClipartConfiguration(value);
              })
    {
    }
};
