/*
 * Builds the outline of an area from its four corner settings, and compares, merges and rasterises
 * such settings. The outline joins one piece per corner, each drawn as a top-left corner and then
 * mirrored into place; the mask is that outline filled. Corners are read through configuration(),
 * which answers round with extent 0 for a corner never set, so a missing entry acts as a square
 * corner.
 */
#include "KXCornersConfiguration.h"

#include <QPainter>

bool KXCornersConfiguration::allCornersAreEqual() const
{
    const KXCornerConfiguration first = configuration(KXCornerTopLeft);
    for (const KXCorner& corner : KXCorner::all()) {
        if (configuration(corner) != first)
            return false;
    }
    return true;
}

QPainterPath KXCornersConfiguration::createOutline(const QRectF& rect, double inset) const
{
    const QRectF box = rect.adjusted(inset, inset, -inset, -inset);
    QPainterPath outline;
    if (!myEnabled || box.isEmpty()) {
        outline.addRect(box);
        return outline;
    }
    // Half the shorter edge keeps two neighbouring corners from overlapping: in a box of 100 by 60
    // the limit is 30, so an extent of 50 is cut to 30.
    const qreal limit = qMin(box.width(), box.height()) / 2;
    // Round the area against the clock: top left, bottom left, bottom right,
    // top right. A mirrored drawing runs backwards, so the corners mirrored
    // in one axis only are reversed.
    const KXCorner order[] = {KXCornerTopLeft, KXCornerBottomLeft, KXCornerBottomRight, KXCornerTopRight};
    bool first = true;
    for (const KXCorner& corner : order) {
        const KXCornerConfiguration setting = configuration(corner);
        const qreal extent = setting.extent().isValid() ? qBound<qreal>(0, setting.extent().value(), limit) : 0;
        // The left transform applies first: mirror within a box at the origin, then move to the
        // real place. Swapped, the mirroring would also flip the box's offset.
        const QTransform toCorner = corner.createTransform(box.size()) * QTransform::fromTranslate(box.x(), box.y());
        if (extent <= 0) {
            // A square corner is one point; a path of one point counts as empty and could not be joined.
            const QPointF point = toCorner.map(QPointF(0, 0));
            if (first)
                outline.moveTo(point);
            else
                outline.lineTo(point);
            first = false;
            continue;
        }
        // The inset is 0 here because the box has already been shrunk by it.
        QPainterPath piece = toCorner.map(setting.shape().createPath(QRectF(0, 0, extent, extent), true, 0.0));
        if (corner.value() == KXCornerBottomLeft || corner.value() == KXCornerTopRight)
            piece = piece.toReversed();
        if (first)
            outline = piece;
        else
            outline.connectPath(piece);
        first = false;
    }
    // The closing line is the top edge, from the top-right piece back to the start of the top-left
    // one.
    outline.closeSubpath();
    return outline;
}

// Shape and extent are merged separately, so a corner can take its shape from one side and its
// extent from the other. On or off comes from this setting, not from the area's own.
KXCornersConfiguration KXCornersConfiguration::appliedTo(const KXCornersConfiguration& own) const
{
    KXCornersConfiguration result = *this;
    for (const KXCorner& corner : KXCorner::all()) {
        const KXCornerConfiguration mine = configuration(corner);
        const KXCornerConfiguration theirs = own.configuration(corner);
        result.setConfiguration(corner, KXCornerConfiguration(mine.shape().value() == 0 ? theirs.shape() : mine.shape(),
                                                              mine.extent().isValid() ? mine.extent() : theirs.extent()));
    }
    return result;
}

// Compares corner by corner instead of map by map, so a corner without entry equals one explicitly
// set to round with extent 0.
bool KXCornersConfiguration::operator==(const KXCornersConfiguration& other) const
{
    if (myEnabled != other.myEnabled)
        return false;
    for (const KXCorner& corner : KXCorner::all()) {
        if (configuration(corner) != other.configuration(corner))
            return false;
    }
    return true;
}

bool KXCornersConfiguration::isVoid() const
{
    if (!myEnabled)
        return true;
    // Corners without entry need no look, as their extent is 0; a cleared extent counts as not
    // reaching in.
    for (const KXCornerConfiguration& corner : myCorners)
        if (corner.extent().isValid() && corner.extent().value() > 0)
            return false;
    return true;
}

QImage KXCornersConfiguration::createAlphaMask(const QSizeF& modelSize, const QSize& pixelSize) const
{
    QImage mask(pixelSize, QImage::Format_Grayscale8);
    if (mask.isNull() || modelSize.isEmpty())
        return mask;
    mask.fill(Qt::black);
    QPainter painter(&mask);
    // No antialiasing: the mask stays pure black and white.
    painter.scale(pixelSize.width() / modelSize.width(), pixelSize.height() / modelSize.height());
    // The painter's scale lets the outline stay in model units: a model 1000 wide on 200 pixels is
    // drawn at 0.2, extents included.
    painter.fillPath(createOutline(QRectF(QPointF(), modelSize)), Qt::white);
    return mask;
}
