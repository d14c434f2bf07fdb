#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

// The six aesthetic ratings of a photo, each -1 (poor) to 1 (fine), as
// the photo-selection library takes them; all 0 for a photo not analysed.
struct KXAestheticRatings
{
    float colorHarmony = 0.0f;
    float depthOfField = 0.0f;
    float goodLighting = 0.0f;
    float interestingContent = 0.0f;
    float objectEmphasis = 0.0f;
    float vividColors = 0.0f;
};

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
    double noise = 0.0;      // 0..1, 1 for a picture without visible grain
    double clarity = 0.0;    // 0..1: sharpness, exposure and grain together
    double aesthetics = 0.0; // 0..1, the weighted quality of the picture
    KXAestheticRatings ratings;
    QVector<float> featurePrint;
    QVector<QRectF> faces;   // relative to the shown picture, 0..1

    bool isPortrait() const { return height > width; }
};
