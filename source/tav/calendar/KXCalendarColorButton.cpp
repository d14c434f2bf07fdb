/*
 * Paints the swatch without the style's own button drawing: fill and outline first, then the
 * marker image while checked. The circle branch shrinks w and h and shifts the painter, and the
 * marker's position builds on both.
 */
#include "KXCalendarColorButton.h"

#include <QPainter>

KXCalendarColorButton::KXCalendarColorButton(QWidget* parent, const KXCalendarColorInfo& info)
    : QPushButton(parent), myInfo(info)
{
    setCheckable(true);
    setToolTip(info.name());
}

void KXCalendarColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(QBrush(myInfo.color(), Qt::SolidPattern));
    int w = width();
    int h = height();
    if (myShape == Rectangle) {
        painter.setPen(QPen(QBrush(QColor(QStringLiteral("#202020"))), myOutlineWidth, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.drawRect(0, 0, w - 1, h - 1);
    } else {
        painter.setPen(QPen(QBrush(myOutlineColor), myOutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setRenderHint(QPainter::Antialiasing, true);
        w -= 2;
        h -= 2;
        // The largest circle that fits, centred along the longer side: a 42 x 32 button leaves 40
        // x 30, so the diameter is 30 and x is 5.
        const int diameter = qMin(w, h);
        const int x = w > h ? (w - h) / 2 : 0;
        const int y = h > w ? (h - w) / 2 : 0;
        painter.translate(1, 1);
        painter.drawEllipse(QRectF(x, y, diameter, diameter));
        painter.translate(0.5, 0.5);
    }
    if (isChecked() && !mySelectedImage.isNull())
        painter.drawImage(int((w - mySelectedImage.width()) / 2.0), int((h - mySelectedImage.height()) / 2.0),
                          mySelectedImage);
}
