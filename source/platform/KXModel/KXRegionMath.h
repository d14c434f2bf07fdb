#pragma once

#include <QMarginsF>
#include <QPointF>
#include <QRectF>

class KXAreaAbstract;
class KXPage;

// Where an area's frame goes when it lies too close to the border of its
// page. The stand-in decides the zone: an edge closer to the page border
// than the page's safety margin (CATCH_DISTANCE where the page has none) is
// too close. Photos, cliparts and maps are pulled out onto the bleed line
// of the double page's outer edges, so that no thin white stripe is cut;
// texts are pushed in behind the safety line, also away from the fold, so
// that no letter is cut. Turned frames are left where they are. Positions
// are the frame's top-left corner on the double page (rectInModel).
class KXRegionMath
{
public:
    // Page units (tenths of a millimetre).
    static constexpr qreal CATCH_DISTANCE = 50;

    struct Move
    {
        QPointF position;
        bool mustMove = false;
    };

    // The adorner action state says what just happened to the area
    // (2 positioned, 4 created); the zone is the same after each. With
    // keepInsideSafeArea the frame goes inside the safety line instead of
    // onto the bleed.
    static Move calcMoveAreaToBleedingEdge(const KXAreaAbstract* area, const QPointF& position, int adornerActionState,
                                           bool keepInsideSafeArea);
    // The zone along each edge of the page in which content counts as too close.
    static QMarginsF catchZone(const KXPage* page);
    // The page's rectangle on its double page.
    static QRectF pageRectInScene(const KXPage* page);
};
