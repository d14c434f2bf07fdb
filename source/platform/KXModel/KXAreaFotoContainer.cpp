#include "KXAreaFotoContainer.h"

#include "KXSceneRenderer.h"

#include <QImageReader>

QRectF KXAreaFotoContainer::visiblePart(const QSizeF& imageSize) const
{
    return KXSceneRenderer::coverSource(imageSize, rect().size());
}

QImage KXAreaFotoContainer::cutOutImage(bool fullResolution) const
{
    if (!hasValidFoto())
        return QImage();
    QImageReader reader(foto().path());
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (!size.isValid())
        return QImage();
    if (!fullResolution && !rect().isEmpty()) {
        const QSize bound = size.scaled(rect().size().toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatioByExpanding);
        if (bound.width() < size.width()) {
            reader.setScaledSize(bound);
            size = bound;
        }
    }
    const QImage image = reader.read();
    if (image.isNull())
        return QImage();
    return image.copy(visiblePart(image.size()).toAlignedRect());
}
