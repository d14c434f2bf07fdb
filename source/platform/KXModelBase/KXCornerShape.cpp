/*
 * Names the corner shapes and draws each as a path piece. All shapes share one start and one end
 * point, so an outline can swap shapes without changing how its pieces join. A value that is no
 * known shape, such as 0, is drawn round.
 */
#include "KXCornerShape.h"

void KXEnumNames<KXCornerShapeEnum>::fill(KXEnumToStringTable<KXCornerShapeEnum>& table)
{
    table.setDefault(KXCornerShapeRound, QStringLiteral("round"));
    table.add(KXCornerShapeBevel, QStringLiteral("bevel"));
    table.add(KXCornerShapeRound, QStringLiteral("round"));
    table.add(KXCornerShapeConcave, QStringLiteral("concave"));
    table.add(KXCornerShapeNotch, QStringLiteral("notch"));
    table.add(KXCornerShapeStep, QStringLiteral("step"));
}

QPainterPath KXCornerShape::createPath(const QRectF& box, bool startWithMove, double inset) const
{
    // Only the top and left lines move inwards; both ends stay on the box's right and bottom
    // edges. A box at 0 of width 50 with inset 10 gives x = 10, w = 40, and x + w is still 50.
    const qreal x = box.x() + inset;
    const qreal y = box.y() + inset;
    const qreal w = qMax<qreal>(0, box.width() - inset);
    const qreal h = qMax<qreal>(0, box.height() - inset);
    const QPointF start(x + w, y);
    QPainterPath path;
    if (startWithMove)
        path.moveTo(start);
    else
        path.lineTo(start);
    switch (value()) {
    case KXCornerShapeBevel:
        path.lineTo(x, y + h);
        break;
    case KXCornerShapeConcave:
        // A quarter circle around the corner point itself.
        path.arcTo(QRectF(x - w, y - h, 2 * w, 2 * h), 0, -90);
        break;
    case KXCornerShapeNotch:
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        break;
    case KXCornerShapeStep:
        path.lineTo(x + w, y + h / 2);
        path.lineTo(x + w / 2, y + h / 2);
        path.lineTo(x + w / 2, y + h);
        path.lineTo(x, y + h);
        break;
    case KXCornerShapeRound:
    default:
        // Runs from the top of an ellipse (90 degrees) counterclockwise to its leftmost point.
        path.arcTo(QRectF(x, y, 2 * w, 2 * h), 90, 90);
        break;
    }
    return path;
}
