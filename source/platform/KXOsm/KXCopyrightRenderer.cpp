/*
 * Lays the credit out at a fixed font size and leaves the enlarging to the painter's transform, so
 * text and backing keep their proportions at whatever factor fits the map.
 */
#include "KXCopyrightRenderer.h"

#include "KXOsmAttribution.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

void KXCopyrightRenderer::renderCopyRight(QPainter& painter, const QRectF& rect, double scale)
{
    const QString text = KXOsmAttribution::text();
    if (text.isEmpty() || rect.isEmpty() || scale <= 0)
        return;
    painter.save();
    // Laid out at 6 points, then scaled into the map's units.
    QFont font = painter.font();
    font.setPointSizeF(6.0);
    const QFontMetricsF metrics(font);
    const QSizeF textSize(metrics.horizontalAdvance(text) + 4.0, metrics.height() + 1.0);
    // Never wider than the map.
    const double factor = qMin(scale, rect.width() / textSize.width());
    // The origin moves to the lower right corner before the scaling. The box spans negative
    // coordinates up to zero, so it stays anchored in that corner for every factor.
    painter.translate(rect.bottomRight());
    painter.scale(factor, factor);
    const QRectF box(QPointF(-textSize.width(), -textSize.height()), textSize);
    painter.fillRect(box, QColor(255, 255, 255, 180));
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}
