#pragma once

#include <QImage>

// A decoded picture of a photo; null when the photo could not be loaded.
class KXDrawable
{
public:
    KXDrawable() = default;
    explicit KXDrawable(const QImage& image) : myImage(image) {}
    QImage image() const { return myImage; }

private:
    QImage myImage;
};
