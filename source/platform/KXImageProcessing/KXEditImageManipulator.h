#pragma once

#include "KXCropType.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSizeF>

// Image operations for previews of what will be printed and for the
// production files of an order.
//
// The print preview is drawn on white paper in the print's proportions,
// turned like the photo (a landscape photo gets a landscape print). Crop
// type 1 (no cut) shows the whole photo with paper around it; any other
// crop type fills the print and cuts the overflow evenly from both sides.
// A print with a crop ratio above 0 (its longest side as a multiple of
// its shorter side: 1.5 where its width follows the photo) grows its
// longer side with the photo up to that ratio and the maximal length.
// A valid border colour frames the print with the border width; an
// invalid one means no border. The preview's longer side is the
// thumbnail's longer side.
//
// Masks are 8-bit grey images in which white is opaque and black fully
// transparent; an alpha-only image (QImage::Format_Alpha8) counts as the
// grey of its levels.
class KXEditImageManipulator
{
public:
    static QImage createOrderItemPreview(const QImage& thumbnail, const KXCropType& cropType, const QSizeF& printSizeInPixel,
                                         double crop2To3Ratio, int maxLengthInPixel, int borderWidthInPixel,
                                         const QColor& borderColor);

    // Makes the mask an 8-bit grey image and weakens it by the opacity
    // (0 to 1): a grey level g becomes g x opacity.
    static void applyAlpha(QImage& mask, double opacity);
    // True when the mask holds pure black and pure white only, so that one
    // bit per pixel keeps it whole.
    static bool whouldMonoBePossible(const QImage& mask);
    // The image (32-bit ARGB) whose alpha is multiplied by the black-and-
    // white mask, stretched to the image's size when it has another; a
    // null image when an image is null or memory runs out.
    static QImage combineBlackWhiteAlphaImageWithRGBAImage(const QImage& alpha, const QImage& image);

    // A portrait image turned a quarter clockwise to landscape, with
    // turned set (when given) to whether it was; turnToOriginal with that
    // flag turns it back, pixel for pixel.
    static QImage turnToHorizontal(const QImage& image, bool* turned);
    static QImage turnToOriginal(const QImage& image, bool turned);
    // The part of the image inside the rectangle; parts outside the image
    // are left out.
    static QImage crop(const QImage& image, const QRect& rect);
};
