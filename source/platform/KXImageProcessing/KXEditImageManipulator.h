#pragma once

#include "KXCropType.h"

#include <QColor>
#include <QImage>
#include <QSizeF>

// Image operations for previews of what will be printed.
//
// The print preview is drawn on white paper in the print's proportions,
// turned like the photo (a landscape photo gets a landscape print). Crop
// type 1 (no cut) shows the whole photo with paper around it; any other
// crop type fills the print and cuts the overflow evenly from both sides.
// A print whose width follows the photo (a 2:3 crop ratio above 0) grows
// its longer side with the photo up to the ratio and the maximal length.
// A valid border colour frames the print with the border width; an
// invalid one means no border. The preview's longer side is the
// thumbnail's longer side.
class KXEditImageManipulator
{
public:
    static QImage createOrderItemPreview(const QImage& thumbnail, const KXCropType& cropType, const QSizeF& printSizeInPixel,
                                         double crop2To3Ratio, int maxLengthInPixel, int borderWidthInPixel,
                                         const QColor& borderColor);
};
