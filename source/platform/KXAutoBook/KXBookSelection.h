#pragma once

#include "KXPhotoAnalysis.h"

#include <QString>
#include <QVector>

// Chooses the photos of a book with the photo-selection library: its smart
// selection groups the photos into moments, scenes and near-duplicate
// series (bursts) and ranks them so that the first ranks take one photo
// per scene, spread over the days, times of day and moments in proportion
// to their photos, and a burst gives only its best photo until every scene
// has one. Its cover ranking orders photos as cover candidates.
class KXBookSelection
{
public:
    struct Choice
    {
        int rank = 0;           // 0 is the most recommended photo
        QString momentId;
        QString sceneId;
        QString seriesId;       // empty for a photo of no series
        bool representsSeries = true;
    };
    struct Result
    {
        QVector<Choice> choices; // one per photo, in the order given
        int recommendedCount = 0;
        // The library's floor of the recommended count: a count at the
        // floor says it found too few scenes to judge.
        int leastRecommendedCount = 0;
    };

    static Result select(const QVector<KXPhotoAnalysis>& photos);
    // The positions of the photos, the best cover first.
    static QVector<int> coverOrder(const QVector<KXPhotoAnalysis>& photos);
};
