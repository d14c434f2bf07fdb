/*
 * Replaces the outline by the alpha of a stored image, stretched over the area's rectangle.
 */
#include "KXShadowBuilderFromImage.h"

#include <QPainter>

KXShadowBuilderFromImage::KXShadowBuilderFromImage(const QImage& image, ShadowResultType type,
                                                   const KXAreaAbstract* area)
    : KXShadowBuilder(type, area), myImage(image)
{
}

void KXShadowBuilderFromImage::drawCaster(QPainter& painter, const QRectF& areaRect) const
{
    if (myImage.isNull())
        return;
    // The image's alpha, in black.
    QImage caster = myImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter tint(&caster);
    // SourceIn keeps the alpha already in the image and swaps the colour, so half transparent
    // pixels cast half a shadow.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(caster.rect(), Qt::black);
    tint.end();
    painter.drawImage(areaRect, caster);
}
