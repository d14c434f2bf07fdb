/*
 * Turns a quality number into a colour, a sentence and symbols painted in code. color() is the
 * base: pixmap() fills its dot with it and gives up when the colour is invalid, and the warning
 * triangle takes level 0. tooltip() splits the numbers in the same way on its own, so a new level
 * has to be added in both.
 */
#include "KXQualityTypeManager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

QColor KXQualityTypeManager::color(int quality)
{
    switch (quality) {
    case 0:
        return QColor(QStringLiteral("#d62c1a"));
    case 1:
        return QColor(QStringLiteral("#f08a00"));
    default:
        // Takes the numbers at both ends: -1 gives an invalid colour, 2 or 5 gives green.
        return quality < 0 ? QColor() : QColor(QStringLiteral("#3a9a35"));
    }
}

QString KXQualityTypeManager::tooltip(int quality)
{
    switch (quality) {
    case 0:
        return QCoreApplication::translate("KXQualityTypeManager", "Die Bildqualität ist für dieses Format zu gering.");
    case 1:
        return QCoreApplication::translate("KXQualityTypeManager", "Die Bildqualität ist für dieses Format gerade noch ausreichend.");
    default:
        return quality < 0 ? QString() : QCoreApplication::translate("KXQualityTypeManager", "Die Bildqualität ist gut.");
    }
}

QPixmap KXQualityTypeManager::pixmap(int quality)
{
    const QColor levelColor = color(quality);
    if (!levelColor.isValid())
        return QPixmap();
    QPixmap symbol(16, 16);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(levelColor);
    // The circle spans 1.5 to 14.5, and half the pen adds 0.75 outside, so the rim stays within
    // the 16 pixels.
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    return symbol;
}

QPixmap KXQualityTypeManager::qualityWarningPixmap(int size)
{
    if (size <= 0)
        return QPixmap();
    QPixmap symbol(size, size);
    symbol.fill(Qt::transparent);
    QPainter painter(&symbol);
    painter.setRenderHint(QPainter::Antialiasing);
    // Serves as margin and outline width: at size 32 it is 2, with the tip at (16, 2) and the base
    // from (2, 30) to (30, 30).
    const qreal edge = size / 16.0;
    QPainterPath triangle;
    triangle.moveTo(size / 2.0, edge);
    triangle.lineTo(size - edge, size - edge);
    triangle.lineTo(edge, size - edge);
    triangle.closeSubpath();
    painter.setPen(QPen(Qt::white, edge));
    painter.setBrush(color(0));
    painter.drawPath(triangle);
    // The round cap turns the single point below the bar into the dot of the exclamation mark.
    painter.setPen(QPen(Qt::white, size / 10.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(size / 2.0, size * 0.38), QPointF(size / 2.0, size * 0.68));
    painter.drawPoint(QPointF(size / 2.0, size * 0.82));
    return symbol;
}
