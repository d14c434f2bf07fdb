#include "KXRegionMath.h"

#include "KXAreaAbstract.h"
#include "KXPage.h"
#include "KXScene.h"

#include <QtMath>

namespace {
// Edges of the page that are edges of the double page too (not the fold).
struct OuterEdges
{
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
};

OuterEdges outerEdges(const KXPage* page, const QRectF& pageRect)
{
    OuterEdges edges;
    const KXScene* scene = page->scene();
    if (!scene)
        return edges;
    const QRectF whole = scene->sceneRect();
    const qreal near = 0.5;
    edges.left = qAbs(pageRect.left() - whole.left()) < near;
    edges.top = qAbs(pageRect.top() - whole.top()) < near;
    edges.right = qAbs(pageRect.right() - whole.right()) < near;
    edges.bottom = qAbs(pageRect.bottom() - whole.bottom()) < near;
    return edges;
}

// One axis: the new start of a frame [start, start + length] on the page
// [low, high] with the zones and bleeds at both ends; the start itself when
// nothing is to be caught.
qreal catchOnBleed(qreal start, qreal length, qreal low, qreal high, qreal lowZone, qreal highZone, qreal lowBleed,
                   qreal highBleed, bool lowOuter, bool highOuter)
{
    const qreal end = start + length;
    const bool nearLow = lowOuter && start > low - lowBleed && start < low + lowZone;
    const bool nearHigh = highOuter && end < high + highBleed && end > high - highZone;
    const qreal gapLow = start - (low - lowBleed);
    const qreal gapHigh = (high + highBleed) - end;
    // A frame near both ends moves to the nearer one.
    if (nearLow && (!nearHigh || gapLow <= gapHigh))
        return low - lowBleed;
    if (nearHigh)
        return high + highBleed - length;
    return start;
}

qreal pushInside(qreal start, qreal length, qreal low, qreal high)
{
    // A frame larger than the safe part stays where it is.
    if (length > high - low)
        return start;
    if (start < low)
        return low;
    if (start + length > high)
        return high - length;
    return start;
}
}

QRectF KXRegionMath::pageRectInScene(const KXPage* page)
{
    const KXScene* scene = page->scene();
    const QPointF offset = scene ? scene->offsetBetween(scene->leftPage(), page) : QPointF();
    return QRectF(offset, page->size());
}

QMarginsF KXRegionMath::catchZone(const KXPage* page)
{
    const QMarginsF margins = page->safetyMargins();
    auto orDefault = [](qreal margin) { return margin > 0 ? margin : CATCH_DISTANCE; };
    return QMarginsF(orDefault(margins.left()), orDefault(margins.top()), orDefault(margins.right()),
                     orDefault(margins.bottom()));
}

KXRegionMath::Move KXRegionMath::calcMoveAreaToBleedingEdge(const KXAreaAbstract* area, const QPointF& position,
                                                            int adornerActionState, bool keepInsideSafeArea)
{
    Q_UNUSED(adornerActionState)
    Move move{position, false};
    const KXPage* page = area ? area->page() : nullptr;
    if (!page || area->angle() % 360 != 0)
        return move;
    const QRectF frame(position, area->rectInModel().size());
    const QRectF pageRect = pageRectInScene(page);
    // Content of another page (reaching over) is caught by its own page.
    if (!frame.intersects(pageRect))
        return move;
    const QMarginsF zone = catchZone(page);
    QPointF caught;
    if (keepInsideSafeArea) {
        const QRectF safe = pageRect.marginsRemoved(zone);
        caught = QPointF(pushInside(frame.x(), frame.width(), safe.left(), safe.right()),
                         pushInside(frame.y(), frame.height(), safe.top(), safe.bottom()));
    } else {
        const QPointF bleed = page->bleedingOffset();
        const OuterEdges outer = outerEdges(page, pageRect);
        caught = QPointF(catchOnBleed(frame.x(), frame.width(), pageRect.left(), pageRect.right(), zone.left(),
                                      zone.right(), bleed.x(), bleed.x(), outer.left, outer.right),
                         catchOnBleed(frame.y(), frame.height(), pageRect.top(), pageRect.bottom(), zone.top(),
                                      zone.bottom(), bleed.y(), bleed.y(), outer.top, outer.bottom));
    }
    move.mustMove = !qFuzzyCompare(caught.x() + 1, frame.x() + 1) || !qFuzzyCompare(caught.y() + 1, frame.y() + 1);
    move.position = caught;
    return move;
}
