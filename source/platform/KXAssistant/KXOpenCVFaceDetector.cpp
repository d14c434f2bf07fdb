/*
 * Searches a picture for faces with a Haar cascade and returns them largest first, as fractions of
 * the picture's width and height. The availability question and the search both go through
 * detector(), which loads the cascade once per thread. The two C functions hand the same answers
 * to a caller that finds them by name.
 */
#include "KXOpenCVFaceDetector.h"

#include "KXFaceDetectorBackend.h"

#include <QFile>
#include <QStringList>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

// The picture is searched at this longest side: the detector's smallest
// face (24 pixels) is then a tenth of a photo's height, and smaller faces
// do not decide where a photo lies in its frame.
const int DETECTION_SIDE = 360;
const int SMALLEST_FACE = 24;
// The search window grows by 15 percent a round: 24 pixels, 27.6, 31.7 and so on.
const double SCALE_STEP = 1.15;

std::string cascadePath()
{
    const QStringList candidates{
        QStringLiteral("/usr/share/opencv4/haarcascades/haarcascade_frontalface_default.xml"),
        QStringLiteral("/usr/share/opencv/haarcascades/haarcascade_frontalface_default.xml")};
    for (const QString& path : candidates) {
        if (QFile::exists(path))
            return path.toStdString();
    }
    return std::string();
}

// A classifier keeps working state while it searches, so each thread loads its own. A failed
// attempt is remembered too: that thread then answers null without looking at the disk again.
cv::CascadeClassifier* detector()
{
    thread_local std::unique_ptr<cv::CascadeClassifier> theDetector;
    thread_local bool tried = false;
    if (!tried) {
        tried = true;
        const std::string path = cascadePath();
        auto loaded = std::make_unique<cv::CascadeClassifier>();
        if (!path.empty() && loaded->load(path))
            theDetector = std::move(loaded);
    }
    return theDetector.get();
}

}

bool KXOpenCVFaceDetector::isAvailable()
{
    return detector() != nullptr;
}

QVector<QRectF> KXOpenCVFaceDetector::detect(const QImage& image)
{
    QVector<QRectF> faces;
    cv::CascadeClassifier* cascade = detector();
    if (!cascade || image.isNull())
        return faces;
    const QImage searched = qMax(image.width(), image.height()) > DETECTION_SIDE
                                ? image.scaled(DETECTION_SIDE, DETECTION_SIDE, Qt::KeepAspectRatio, Qt::FastTransformation)
                                : image;
    const QImage grey = searched.convertToFormat(QImage::Format_Grayscale8);
    // The matrix borrows the pixels of grey, which must outlive it. QImage pads rows to four
    // bytes, so the row length is passed along: 270 pixels take 272 bytes.
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                       size_t(grey.bytesPerLine()));
    cv::Mat equalised;
    cv::equalizeHist(view, equalised);
    std::vector<cv::Rect> found;
    cascade->detectMultiScale(equalised, found, SCALE_STEP, 5, 0, cv::Size(SMALLEST_FACE, SMALLEST_FACE));
    std::sort(found.begin(), found.end(), [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
    // Dividing by the searched copy's size makes the values hold for the full picture: x 90 of 360
    // gives 0.25.
    for (const cv::Rect& face : found)
        faces << QRectF(double(face.x) / grey.width(), double(face.y) / grey.height(),
                        double(face.width) / grey.width(), double(face.height) / grey.height());
    return faces;
}

extern "C" bool kxFaceDetectorIsAvailable()
{
    return KXOpenCVFaceDetector::isAvailable();
}

extern "C" void kxDetectFaces(const QImage& image, QVector<QRectF>* faces)
{
    *faces = KXOpenCVFaceDetector::detect(image);
}

// A lookup by name checks no types, so a signature that differs from the backend's is stopped
// here, at compile time.
static_assert(std::is_same_v<decltype(&kxFaceDetectorIsAvailable), KXFaceDetectorBackend::IsAvailable>,
              "the function KXFaceDetector looks up");
static_assert(std::is_same_v<decltype(&kxDetectFaces), KXFaceDetectorBackend::Detect>,
              "the function KXFaceDetector looks up");
