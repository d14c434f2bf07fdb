#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

// What the analysis of one photo found: the file's facts (size as shown,
// capture time, position, the user's stars) and what its picture measured.
// The assistant's analysis fills it; the book's ranking and page plan read
// nothing else.
struct KXPhotoAnalysis
{
    QString id;            // the photo's path
    int width = 0;         // as the photo is shown, after its orientation
    int height = 0;
    qint64 takenMs = 0;    // capture time, ms since 1970 (UTC); 0 when unknown
    int rating = 0;        // the user's stars, 0 when none
    bool hasPosition = false;
    double latitude = 0.0;
    double longitude = 0.0;

    // Filled by the analysis of the picture; false when it could not be read.
    bool analysed = false;
    double sharpness = 0.0;  // 0..1
    double exposure = 0.0;   // 0..1, 1 for a well exposed picture
    double aesthetics = 0.0; // 0..1, the weighted quality of the picture
    QVector<float> featurePrint;
    QVector<QRectF> faces;   // relative to the shown picture, 0..1

    bool isPortrait() const { return height > width; }
};
