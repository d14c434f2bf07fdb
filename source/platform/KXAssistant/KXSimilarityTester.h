#pragma once

#include "KXFoto.h"

#include <QVector>

// Whether a photo looks like a reference photo.
// Both images are reduced, by area averaging and without keeping their
// proportions, to a grey square of 2 × level pixels a side; the distance of
// two photos is the mean absolute difference of their squares' grey values,
// from 0 (equal) to 1 (black against white). A photo is significantly
// similar when the distance is at most the threshold. A lower level compares
// coarser squares, so it forgives more detail; a higher threshold forgives
// more difference. A photo that cannot be read resembles nothing.
class KXSimilarityTester
{
public:
    explicit KXSimilarityTester(int level);

    void setThreshold(double threshold) { myThreshold = threshold; }
    double threshold() const { return myThreshold; }
    int level() const { return myLevel; }
    // Side of the compared squares in pixels.
    int side() const { return 2 * myLevel; }

    bool isSignificantlySimilar(const KXFoto& foto, const KXFoto& reference);
    // The distance of the two photos; negative when one cannot be read.
    double distance(const KXFoto& foto, const KXFoto& reference);

private:
    QVector<uchar> thumbnail(const KXFoto& foto) const;

    int myLevel;
    double myThreshold = 0.0;
    // The reference's square, read once for the many photos compared with it.
    KXFoto myReference;
    QVector<uchar> myReferenceThumbnail;
};
