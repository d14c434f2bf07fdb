#pragma once

#include <QImage>

// Questions about an image's pixels.
class KXImageTester
{
public:
    // True when at least one pixel is not fully opaque; an image format
    // with an alpha channel whose pixels are all opaque has none.
    static bool imageContainsAlphaInformation(const QImage& image);
};
