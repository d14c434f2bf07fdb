/*
 * Names the four corners and draws them as small symbols. A symbol is a faint square with strong
 * angles at the chosen corners; only the top left angle is described, and createTransform mirrors
 * it to the others.
 */
#include "KXCorner.h"

#include <QPainter>
#include <QPainterPath>

void KXEnumNames<KXCornerEnum>::fill(KXEnumToStringTable<KXCornerEnum>& table)
{
    table.setDefault(KXCornerTopLeft, QStringLiteral("TopLeft"));
    table.add(KXCornerTopLeft, QStringLiteral("TopLeft"));
    table.add(KXCornerBottomLeft, QStringLiteral("BottomLeft"));
    table.add(KXCornerTopRight, QStringLiteral("TopRight"));
    table.add(KXCornerBottomRight, QStringLiteral("BottomRight"));
}

QList<KXCorner> KXCorner::all()
{
    return {KXCornerTopLeft, KXCornerBottomLeft, KXCornerTopRight, KXCornerBottomRight};
}

QTransform KXCorner::createTransform(const QSizeF& size) const
{
    const bool right = value() == KXCornerTopRight || value() == KXCornerBottomRight;
    const bool bottom = value() == KXCornerBottomLeft || value() == KXCornerBottomRight;
    // A mirrored axis is negated and then moved back by the full size. At 16 by 16 the point (2.5,
    // 7) becomes (13.5, 7) for the top right corner.
    return QTransform(right ? -1 : 1, 0, 0, bottom ? -1 : 1, right ? size.width() : 0, bottom ? size.height() : 0);
}

QPixmap KXCorner::drawSymbol(const QColor& foreground, const QColor& background) const
{
    return drawCorners({*this}, foreground, background);
}

QPixmap KXCorner::drawAllCornersSymbol(const QColor& foreground, const QColor& background) const
{
    return drawCorners(all(), foreground, background);
}

QPixmap KXCorner::drawCorners(const QList<KXCorner>& corners, const QColor& foreground, const QColor& background)
{
    const QSizeF size(16, 16);
    QPixmap pixmap(size.toSize());
    // A new pixmap has undefined content, so it is filled even when no background is given.
    pixmap.fill(background.isValid() ? background : QColor(Qt::transparent));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = foreground.isValid() ? foreground : QColor(Qt::black);
    QColor faint = ink;
    faint.setAlpha(90);
    painter.setPen(QPen(faint, 1.0));
    // The square runs from 2.5 to 13.5, centred in 16, so mirrored angles fall exactly on its
    // edges. Changing one number means adjusting the angle's points as well.
    painter.drawRect(QRectF(2.5, 2.5, 11, 11));
    painter.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const KXCorner& corner : corners) {
        QPainterPath edge(QPointF(7, 2.5));
        edge.lineTo(2.5, 2.5);
        edge.lineTo(2.5, 7);
        painter.drawPath(corner.createTransform(size).map(edge));
    }
    return pixmap;
}
