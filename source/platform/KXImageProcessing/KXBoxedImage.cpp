/*
 * Cuts an image down to the columns between the first and the last one that hold a pixel with
 * alpha above 0.
 */
#include "KXBoxedImage.h"

namespace {
bool columnIsTransparent(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) != 0)
            return false;
    }
    return true;
}
}

QImage KXBoxedImage::croppedHorizontal() const
{
    if (myImage.isNull() || !myImage.hasAlphaChannel())
        return myImage;
    int left = 0;
    while (left < myImage.width() && columnIsTransparent(myImage, left))
        ++left;
    if (left == myImage.width())
        return QImage();
    int right = myImage.width() - 1;
    // Column left is known to hold something, so the result is at least one column wide.
    while (right > left && columnIsTransparent(myImage, right))
        --right;
    return myImage.copy(left, 0, right - left + 1, myImage.height());
}
