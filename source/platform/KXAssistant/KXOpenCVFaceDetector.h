#pragma once

#include <QImage>
#include <QRectF>
#include <QVector>

// Finds faces with OpenCV's cascade detector: the face module's side of
// KXFaceDetector.
class KXOpenCVFaceDetector
{
public:
    static bool isAvailable();
    static QVector<QRectF> detect(const QImage& image);
};
