#pragma once

#include <QImage>
#include <QString>

// The technical quality of a photo, measured on a small copy of its
// picture: sharpness (how strong the fine edges are), contrast (spread of
// the brightness), exposure (how far the mean brightness lies from a
// blown-out or black picture) and colourfulness. Each lies in 0..1; their
// weighted mean is the picture's aesthetics score for the rating.
class KXPhotoQuality
{
public:
    // Longest side of the copy that is measured; enough for edges that a
    // print shows, and a JPEG decodes to it quickly.
    static const int MEASURED_SIDE = 256;

    static KXPhotoQuality measure(const QImage& image);
    // Reads the file scaled down while decoding; an unreadable file gives
    // an invalid measure.
    static KXPhotoQuality measureFile(const QString& path);

    bool isValid() const { return myValid; }
    // The picture's full size as stored in the file (or of the image measured).
    int width() const { return myWidth; }
    int height() const { return myHeight; }
    double sharpness() const { return mySharpness; }
    double contrast() const { return myContrast; }
    double exposure() const { return myExposure; }
    double colourfulness() const { return myColourfulness; }
    double aestheticsScore() const;

private:
    bool myValid = false;
    int myWidth = 0;
    int myHeight = 0;
    double mySharpness = 0.0;
    double myContrast = 0.0;
    double myExposure = 0.0;
    double myColourfulness = 0.0;
};
