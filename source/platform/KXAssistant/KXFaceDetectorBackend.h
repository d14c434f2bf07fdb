#pragma once

#include <QImage>
#include <QRectF>
#include <QVector>

// OpenCV, which finds the faces, is linked only into the face module
// (libKXAssistantFaces.so): a run loads it, and the numeric libraries it
// brings, with the first photo it analyses, and a start never does.
// KXFaceDetector calls it through these functions.
class KXFaceDetectorBackend
{
public:
    using IsAvailable = bool (*)();
    static constexpr const char* IS_AVAILABLE_SYMBOL = "kxFaceDetectorIsAvailable";
    using Detect = void (*)(const QImage& image, QVector<QRectF>* faces);
    static constexpr const char* DETECT_SYMBOL = "kxDetectFaces";
};
