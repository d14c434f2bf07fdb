/*
 * Supplies the base command with a getter and a setter for the map's styling; the cast gives it
 * null when the area is no KXAreaOsm.
 */
#pragma once

#include "KXAreaOsm.h"
#include "KXUndoCommandMapValue.h"

// Gives a tile map another tile style.
class KXUndoCommandSetOsmStyle : public KXUndoCommandMapValue<KXAreaOsm, KXOsmMapStyle>
{
public:
    KXUndoCommandSetOsmStyle(KXAreaAbstract* map, const KXOsmMapStyle& style, QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaOsm*>(map), style, [](const KXAreaOsm* target) { return target->styling(); },
              [](KXAreaOsm* target, const KXOsmMapStyle& value) { target->applyStyling(value); }, parent)
    {
    }
};
