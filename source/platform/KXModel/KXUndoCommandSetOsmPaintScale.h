#pragma once

#include "KXAreaOsm.h"
#include "KXUndoCommandMapValue.h"

// Switches the scale bar of a tile map on or off.
class KXUndoCommandSetOsmPaintScale : public KXUndoCommandMapValue<KXAreaOsm, bool>
{
public:
    KXUndoCommandSetOsmPaintScale(KXAreaAbstract* map, bool paint, QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaOsm*>(map), paint, [](const KXAreaOsm* target) { return target->paintScale(); },
              [](KXAreaOsm* target, const bool& value) { target->applyPaintScale(value); }, parent)
    {
    }
};
