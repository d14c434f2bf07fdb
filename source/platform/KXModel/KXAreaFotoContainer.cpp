#include "KXAreaFotoContainer.h"

#include "KXSceneRenderer.h"

QRectF KXAreaFotoContainer::visiblePart(const QSizeF& imageSize) const
{
    return KXSceneRenderer::coverSource(imageSize, rect().size());
}
