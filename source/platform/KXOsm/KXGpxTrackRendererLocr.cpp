/*
 * Projects the bounding box into the unit square and has KXGpxTrackRendererOsm draw that section
 * onto a transparent picture.
 */
#include "KXGpxTrackRendererLocr.h"

#include "KXGpxTrackRendererOsm.h"
#include "KXOsmMercator.h"

#include <QPainter>

QImage KXGpxTrackRendererLocr::render(int highlighted, bool* pending) const
{
    const QRectF unit = KXOsmMercator::toUnit(myBoundingBox);
    if (unit.isEmpty() || mySize.isEmpty())
        return QImage();
    QImage image(mySize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const KXGpxTrackRendererOsm tracks(mySelection, unit, QRectF(QPointF(), QSizeF(mySize)), myScale, myWait);
    tracks.renderWith(painter, highlighted);
    // Asked only after the drawing, because the renderer notes a lacking outline while it builds
    // its paths.
    if (pending)
        *pending = tracks.outlinesPending();
    return image;
}
