#pragma once

#include <QImage>
#include <QVector>

// Our feature print of a picture, made from a small copy of it so that
// near-duplicates lie close and different scenes far apart under the
// cosine similarity the photo-selection library compares prints with:
// - the brightness of a 12 x 12 copy, less its own mean and scaled to
//   unit length (its cosine with another print's is their correlation, so
//   a burst or a blurred copy scores near 1 and an unrelated picture near 0);
// - the colour of a 4 x 2 copy as two opponent channels (red-green,
//   yellow-blue), scaled to unit length, weighing a quarter.
// That makes the 160 values the library takes for a print.
// A flat picture gets a fixed pattern instead, so no print is all zero.
class KXFeaturePrint
{
public:
    static const int LUMA_SIDE = 12;
    static const int CHROMA_WIDTH = 4;
    static const int CHROMA_HEIGHT = 2;
    static const int SIZE = LUMA_SIDE * LUMA_SIDE + 2 * CHROMA_WIDTH * CHROMA_HEIGHT;
    static QVector<float> of(const QImage& image);
    static double cosine(const QVector<float>& a, const QVector<float>& b);
};
