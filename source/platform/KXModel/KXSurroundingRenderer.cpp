/*
 * Builds the strip from a vertical gradient and three grain lines in fixed colours; the template
 * decides whether there is a strip, not how it looks.
 */
#include "KXSurroundingRenderer.h"

#include <QLinearGradient>
#include <QPainter>

qreal KXSurroundingRenderer::draw(QPainter* painter, const KXPage*, const KXConfiguredTemplate& woodenStrip,
                                  const QRectF& rect, bool paint) const
{
    if (!woodenStrip.isValid() || rect.isEmpty())
        return 0.0;
    const qreal height = stripHeight(rect);
    // Measuring and painting give the same height, 12 for a rect 200 high.
    if (!paint || !painter)
        return height;
    const QRectF strip(rect.left(), rect.top(), rect.width(), height);
    painter->save();
    QLinearGradient wood(strip.topLeft(), strip.bottomLeft());
    wood.setColorAt(0.0, QColor(QStringLiteral("#b07a45")));
    wood.setColorAt(0.5, QColor(QStringLiteral("#8a5a2b")));
    wood.setColorAt(1.0, QColor(QStringLiteral("#6b421d")));
    painter->fillRect(strip, wood);
    // A pen of width 0 is cosmetic and stays one pixel wide at any scale.
    painter->setPen(QPen(QColor(QStringLiteral("#5a3515")), 0.0));
    for (int line = 1; line < 4; ++line) {
        const qreal y = strip.top() + strip.height() * line / 4.0;
        painter->drawLine(QPointF(strip.left(), y), QPointF(strip.right(), y + (line % 2 ? 0.5 : -0.5)));
    }
    painter->restore();
    return height;
}
