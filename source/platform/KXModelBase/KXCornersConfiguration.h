#pragma once

#include "KXCorner.h"
#include "KXCornerConfiguration.h"

#include <QImage>
#include <QMap>
#include <QPainterPath>

// The corners part of an area's decoration: on or off, and one setting per
// corner.
class KXCornersConfiguration
{
public:
    bool isEnabled() const { return myEnabled; }
    void setEnabled(bool enabled) { myEnabled = enabled; }
    KXCornerConfiguration configuration(const KXCorner& corner) const { return myCorners.value(corner.value()); }
    void setConfiguration(const KXCorner& corner, const KXCornerConfiguration& configuration)
    {
        myCorners.insert(corner.value(), configuration);
    }
    bool allCornersAreEqual() const;

    // The area's outline with its corners cut, for a rectangle in the units
    // of the extents; a plain rectangle while the corners are off. Extents
    // reach at most half way along the shorter edge. `inset` gives the
    // outline that far inside (negative: outside) the rectangle.
    QPainterPath createOutline(const QRectF& rect, double inset = 0.0) const;

    // Whether the corners change nothing: off, or no corner reaches in.
    bool isVoid() const;
    // The outline of an area of the model size as a black-and-white mask of
    // the pixel size (8-bit grey): white inside, black in the cut corners.
    QImage createAlphaMask(const QSizeF& modelSize, const QSize& pixelSize) const;
    // This setting applied to an area that has the given one: a corner
    // whose extent is cleared or whose shape is 0 keeps the area's own.
    KXCornersConfiguration appliedTo(const KXCornersConfiguration& own) const;

    bool operator==(const KXCornersConfiguration& other) const;
    bool operator!=(const KXCornersConfiguration& other) const { return !(*this == other); }

private:
    bool myEnabled = false;
    QMap<qint64, KXCornerConfiguration> myCorners;
};
