#pragma once

#include "KXAreaOsm.h"
#include "KXUndoCommandMapValue.h"
#include "KXOsmZoomF.h"

// Gives a tile map another detail level of its tiles (3 low to 0 ultra).
class KXUndoCommandSetOsmZoomDetail : public KXUndoCommandMapValue<KXAreaOsm, KXOsmZoom>
{
public:
    KXUndoCommandSetOsmZoomDetail(KXAreaAbstract* map, const KXOsmZoomF& detail, QUndoCommand* parent = nullptr)
        : KXUndoCommandMapValue(
              qobject_cast<KXAreaOsm*>(map), KXOsmZoom(detail.zoomLevel()), [](const KXAreaOsm* target) { return target->zoomSelector(); },
              [](KXAreaOsm* target, const KXOsmZoom& value) { target->applyZoomSelector(value); }, parent)
    {
    }
};
