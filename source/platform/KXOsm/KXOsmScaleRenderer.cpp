/*
 * Picks a round distance for the map's width and draws it as a labelled bar on a translucent
 * backing. renderScale() takes the distance from distanceFor() and turns it back into painter
 * units, so the bar's length always matches its label.
 */
#include "KXOsmScaleRenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

double KXOsmScaleRenderer::distanceFor(double mapWidth) const
{
    if (myKilometre <= 0 || mapWidth <= 0)
        return 0;
    // A map 1000 units wide with 60 units to the kilometre wants 200 units, about 3333 m. The
    // power is then 1000; 5000 is too long, 2000 fits, and the bar becomes 120 units long.
    const double wanted = mapWidth / 5.0 / myKilometre * 1000.0;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double step : {5.0, 2.0, 1.0}) {
        if (step * power <= wanted)
            return step * power;
    }
    // Reached only when rounding in the logarithm leaves the power slightly above the wanted
    // distance.
    return power;
}

void KXOsmScaleRenderer::renderScale(QPainter& painter, const QRectF& rect, double scale) const
{
    const double metres = distanceFor(rect.width());
    if (metres <= 0 || scale <= 0)
        return;
    const double length = metres / 1000.0 * myKilometre;
    const QString label = metres >= 1000 ? QStringLiteral("%1 km").arg(metres / 1000.0)
                                         : QStringLiteral("%1 m").arg(metres);
    painter.save();
    QFont font = painter.font();
    font.setPointSizeF(6.0 * scale);
    const QFontMetricsF metrics(font);
    const double margin = 3.0 * scale;
    const double barHeight = 1.5 * scale;
    const QPointF start(rect.left() + margin, rect.bottom() - margin);
    // The backing is as wide as the longer of bar and label, with half a margin around them.
    const QRectF backing(start.x() - margin / 2, start.y() - barHeight - metrics.height() - margin / 2,
                         qMax(length, metrics.horizontalAdvance(label)) + margin, barHeight + metrics.height() + margin);
    painter.fillRect(backing, QColor(255, 255, 255, 180));
    painter.fillRect(QRectF(start.x(), start.y() - barHeight, length, barHeight), QColor(0x33, 0x33, 0x33));
    painter.setFont(font);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(QRectF(start.x(), backing.top(), length + margin, metrics.height()), Qt::AlignLeft, label);
    painter.restore();
}
