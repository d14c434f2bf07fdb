#pragma once

#include "KXArticle.h"

#include <QSizeF>

// The pixel figures of a print article that its preview needs, from the
// catalogue's print size at the good print resolution
// (KXArticle::GOOD_PIXELS_PER_MM). A print whose width follows the photo
// may grow its longer side up to 3:2; a print that can have a border
// colour gets a border of BORDER_WIDTH_MM.
class KXPrintPreviewFormat
{
public:
    static constexpr double BORDER_WIDTH_MM = 3.0;

    static QSizeF printSizeInPixel(const KXArticle& article);
    // 2/3 for a print whose width follows the photo, else 0 (fixed format).
    static double crop2To3Ratio(const KXArticle& article);
    // The longest side such a print may have; 0 for a fixed format.
    static int maxLengthInPixel(const KXArticle& article);
    static int borderWidthInPixel(const KXArticle& article);
};
