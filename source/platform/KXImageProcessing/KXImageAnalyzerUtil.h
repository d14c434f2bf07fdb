#pragma once

#include <QImage>

// Measures the empty margins of an image: how many columns (or rows) from
// one side hold no pixel whose colour part reaches the threshold. Colour
// parts: 0 red, 1 green, 2 blue, 3 alpha; the threshold is a share of the
// full value (0.5: half opaque). An image empty throughout gives its whole
// width (or height).
class KXImageAnalyzerUtil
{
public:
    // fromEnd: the right side (rows: the bottom); margin: columns (rows)
    // of the side left out before counting.
    static int horizontalOffset(const QImage& image, bool fromEnd, int colourPart, int margin, double threshold);
    static int verticalOffset(const QImage& image, bool fromEnd, int colourPart, int margin, double threshold);
};
