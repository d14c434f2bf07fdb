#pragma once

#include "KXAreaOsm.h"
#include "KXUndoCommandMapValue.h"

// Moves a tile map to a rectangle of the earth: the map shows all of it,
// centred, with its zoom rounded down to a multiple of the step. An
// invalid rectangle leaves the map where it is.
class KXUndoCommandOsmGoto : public KXUndoCommandMapValue<KXAreaOsm, KXGeoPositionRect>
{
public:
    KXUndoCommandOsmGoto(KXAreaAbstract* map, const KXGeoPositionRect& rect, const KXOsmZoomF& step,
                         QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaOsm*>(map), sectionFor(qobject_cast<KXAreaOsm*>(map), rect, step),
              [](const KXAreaOsm* target) { return target->geoPositionRect(); },
              [](KXAreaOsm* target, const KXGeoPositionRect& value) { target->applyGeoPositionRect(value); }, parent)
    {
    }

private:
    static KXGeoPositionRect sectionFor(const KXAreaOsm* map, const KXGeoPositionRect& rect, const KXOsmZoomF& step)
    {
        if (!map)
            return KXGeoPositionRect();
        return rect.isValid() ? map->sectionFor(rect, step) : map->geoPositionRect();
    }
};
