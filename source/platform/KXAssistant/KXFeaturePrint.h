#pragma once

#include <QImage>
#include <QVector>

// Our feature print of a picture: what the moment looked like, not how well
// it came out. Near-duplicates lie close and different scenes of one day far
// apart under the cosine similarity the photo-selection library compares
// prints with, also when one shot of a moment is blurred, far too dark or
// too bright, grainy or framed a few percent differently:
// - the layout of the brightness: a 32 x 32 copy, its brightness and
//   contrast normalised (so that exposure does not count), turned into
//   its lowest 77 spatial frequencies (a cosine transform; blur and grain
//   live in the higher ones, which are left out); each frequency weighs
//   with the fourth root of its number, so that the sky-over-ground that
//   every picture of a day shares does not outweigh what stands in it;
// - the colour of a 4 x 2 copy as two opponent channels (red-green,
//   yellow-blue), weighing a quarter.
// The other values of the 160 that the library takes stay 0.
// A flat picture gets a fixed pattern instead, so no print is all zero.
class KXFeaturePrint
{
public:
    static const int SIZE = 160;
    static const int LUMA_SIDE = 32;
    // Frequencies (u, v) with 1 <= u + v <= HIGHEST_FREQUENCY.
    static const int HIGHEST_FREQUENCY = 11;
    static const int FREQUENCIES = (HIGHEST_FREQUENCY + 1) * (HIGHEST_FREQUENCY + 2) / 2 - 1;
    static const int CHROMA_WIDTH = 4;
    static const int CHROMA_HEIGHT = 2;
    static QVector<float> of(const QImage& image);
    static double cosine(const QVector<float>& a, const QVector<float>& b);
};
