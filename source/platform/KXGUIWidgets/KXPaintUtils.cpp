/*
 * Makes drop shadows, either as a live effect on a widget or by painting translucent rectangles
 * beneath a copy of an image.
 */
#include "KXPaintUtils.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QWidget>

QGraphicsEffect* KXPaintUtils::createShadowEffect(QWidget* widget, int size)
{
    auto* effect = new QGraphicsDropShadowEffect(widget);
    // Size 8 gives a blur radius of 16 and an offset of 4; size 0 still gives 4 and 1.
    effect->setBlurRadius(qMax(4, 2 * size));
    effect->setOffset(qMax(1, size / 2), qMax(1, size / 2));
    effect->setColor(QColor(0, 0, 0, 90));
    // Without a widget the effect has no parent, and the caller owns it.
    if (widget)
        widget->setGraphicsEffect(effect);
    return effect;
}

QImage KXPaintUtils::addDropShadow(const QImage& image, int size)
{
    if (image.isNull() || size <= 0)
        return image;
    QImage shadowed(image.width() + 2 * size, image.height() + 2 * size, QImage::Format_ARGB32_Premultiplied);
    shadowed.fill(Qt::transparent);
    QPainter painter(&shadowed);
    // A shadow fading outwards: rings of the image's outline, each fainter.
    const QRect body(size, size, image.width(), image.height());
    const int offset = qMax(1, size / 2);
    // The rectangles are filled and overlap, so their darkness adds up towards the middle. Size 4
    // paints alpha 15, 20, 30 and 60, from the widest inwards.
    for (int ring = size; ring > 0; --ring) {
        const int alpha = 60 / ring;
        painter.fillRect(body.translated(offset, offset).adjusted(-ring / 2, -ring / 2, ring / 2, ring / 2),
                         QColor(0, 0, 0, alpha));
    }
    painter.drawImage(body.topLeft(), image);
    return shadowed;
}
