#pragma once

#include <QImage>
#include <QRectF>
#include <QVector>

// Finds faces in a picture with OpenCV's cascade detector for frontal
// faces (the cascade of Debian's opencv-data), in the face module that the
// first question loads. Each thread loads its own detector once, as one
// detector must not serve two threads at a time.
class KXFaceDetector
{
public:
    // Whether the cascade could be loaded; without it no face is found.
    static bool isAvailable();
    // The faces, relative to the picture (0..1), largest first.
    static QVector<QRectF> detect(const QImage& image);
};
