#pragma once

#include "KXPhotoAnalysis.h"

#include <QImage>
#include <QString>

// The quality of a photo as a person judges it at a glance, measured on a
// copy of its picture decoded small:
// - sharpness: the fine detail (variance of the Laplacian) beyond the
//   picture's grain, relative to its own contrast, so that a dark or a
//   flat picture is not called blurred for its low contrast alone;
// - exposure: the mean brightness and the share of burnt-out and of
//   black pixels;
// - noise: the grain (estimated where the picture has no edges) relative
//   to the contrast, which a dark shot shows strongly;
// - contrast and colourfulness.
// A photo far off in one of the first three is a poor photo whatever the
// others say, so the aesthetics score multiplies them. The six aesthetic
// ratings of the photo-selection library are derived from the same figures.
class KXPhotoQuality
{
public:
    // Longest side at which sharpness and grain are measured: a 12-megapixel
    // JPEG decodes straight to an eighth, about this size.
    static const int ANALYSED_SIDE = 500;
    // Longest side at which brightness and colours are measured.
    static const int MEASURED_SIDE = 256;

    static KXPhotoQuality measure(const QImage& image);
    // Reads the file scaled down while decoding; an unreadable file gives
    // an invalid measure.
    static KXPhotoQuality measureFile(const QString& path);

    bool isValid() const { return myValid; }
    // The picture's full size as stored in the file (or of the image measured).
    int width() const { return myWidth; }
    int height() const { return myHeight; }
    // Each 0..1, 1 the best.
    double sharpness() const { return mySharpness; }
    double exposure() const { return myExposure; }
    double noise() const { return myNoise; }
    double contrast() const { return myContrast; }
    double colourfulness() const { return myColourfulness; }
    // Sharpness, exposure and noise together, 0..1: how well the picture came out.
    double clarity() const;
    double aestheticsScore() const;
    KXAestheticRatings ratings() const;

private:
    bool myValid = false;
    int myWidth = 0;
    int myHeight = 0;
    double mySharpness = 0.0;
    double myExposure = 0.0;
    double myNoise = 0.0;
    double myContrast = 0.0;
    double myColourfulness = 0.0;
    double myHarmony = 0.0;  // 0..1: how much the colours gather round few hues
    double myEmphasis = 0.0; // 0..1: how much of the detail lies in the middle
};
