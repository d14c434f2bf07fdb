#include "KXPhotoAnalyser.h"

#include "KXFaceDetector.h"
#include "KXFeaturePrint.h"
#include "KXMediaDescriptor.h"
#include "KXMetaData.h"
#include "KXPhotoQuality.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {
// Longest side of the copy decoded for the analysis: a 12-megapixel JPEG
// decodes straight to an eighth (500 pixels), where the faces that a
// page shows are still some thirty pixels.
const int DECODED_SIDE = 500;
}

KXPhotoAnalysis KXPhotoAnalyser::analyse(const QString& path)
{
    KXPhotoAnalysis facts;
    facts.id = path;
    const QFileInfo file(path);
    if (!file.exists())
        return facts;
    const KXMetaData data = KXMetaData::read(KXMediaDescriptor(file, KXVideoFrameIndex()));
    facts.rating = data.rating();
    const QDateTime taken = data.captureTime().isValid() ? data.captureTime() : file.lastModified();
    facts.takenMs = std::max<qint64>(0, taken.toMSecsSinceEpoch());
    facts.hasPosition = data.hasGpsPosition();
    facts.latitude = data.gpsLatitude();
    facts.longitude = data.gpsLongitude();

    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize full = reader.size();
    // Orientations 5 to 8 turn the picture by a quarter: it is shown the other way up.
    if (data.orientation() >= 5 && data.orientation() <= 8)
        full.transpose();
    facts.width = std::max(0, full.width());
    facts.height = std::max(0, full.height());
    if (full.isValid() && std::max(full.width(), full.height()) > DECODED_SIDE) {
        // The reader scales before it turns the picture: the size it is given is the stored one.
        const QSize stored = reader.size();
        reader.setScaledSize(stored.scaled(DECODED_SIDE, DECODED_SIDE, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return facts;
    if (!full.isValid()) {
        facts.width = image.width();
        facts.height = image.height();
    }
    // Sharpness and grain from the copy as decoded; colours and print from a smaller one.
    const KXPhotoQuality quality = KXPhotoQuality::measure(image);
    facts.analysed = quality.isValid();
    facts.sharpness = quality.sharpness();
    facts.exposure = quality.exposure();
    facts.noise = quality.noise();
    facts.clarity = quality.clarity();
    facts.aesthetics = quality.aestheticsScore();
    facts.ratings = quality.ratings();
    const QImage small = std::max(image.width(), image.height()) > KXPhotoQuality::MEASURED_SIDE
                             ? image.scaled(KXPhotoQuality::MEASURED_SIDE, KXPhotoQuality::MEASURED_SIDE,
                                            Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : image;
    facts.featurePrint = KXFeaturePrint::of(small);
    facts.faces = KXFaceDetector::detect(image);
    return facts;
}
