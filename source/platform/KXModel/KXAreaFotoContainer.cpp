/*
 * Cuts the visible part out of a photo: cutOutImage combines contentImage and visiblePart, both
 * virtual, so a subclass changes the result by overriding them.
 */
#include "KXAreaFotoContainer.h"

#include "KXFotoAccess.h"
#include "KXSceneRenderer.h"

QRectF KXAreaFotoContainer::visiblePart(const QSizeF& imageSize) const
{
    return KXSceneRenderer::coverSource(imageSize, rect().size());
}

QImage KXAreaFotoContainer::cutOutImage(bool) const
{
    const QImage content = contentImage();
    if (content.isNull())
        return content;
    // Rounding outwards keeps partly shown pixels but can reach past the picture's edge, so the
    // result is cut back to the picture.
    const QRect part = visiblePart(content.size()).toAlignedRect() & content.rect();
    return part.isEmpty() ? QImage() : content.copy(part);
}

QImage KXAreaFotoContainer::contentImage() const
{
    // Priority 4: a production task in the background.
    return KXFotoAccess::fullRes(foto(), 4, 0).image();
}
