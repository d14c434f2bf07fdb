#pragma once

#include <QImage>

// An image drawn centred into a larger box, with transparent margins
// around it.
class KXBoxedImage
{
public:
    explicit KXBoxedImage(const QImage& image) : myImage(image) {}
    QImage image() const { return myImage; }
    // The image without its transparent columns at the left and right (the
    // whole image when every column holds something; a null image when it
    // is transparent throughout).
    QImage croppedHorizontal() const;

private:
    QImage myImage;
};
