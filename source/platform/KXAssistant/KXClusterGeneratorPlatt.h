#pragma once

#include "KXClusterList.h"

#include <QDateTime>
#include <QList>

// Groups photos into the occasions they were taken at, by the pauses between
// their capture times (KXLoadExifController::pictureTaken).
// In time order, a pause starts a new occasion when it is at least
// BREAK_FACTOR times the typical pause around it (the geometric mean of the
// pauses up to WINDOW places on either side, itself included) and at least
// MINIMUM_BREAK_SECONDS long. So the threshold follows the photos' own
// rhythm: a series shot seconds apart splits at a pause of minutes, a walk
// with a photo every half hour only at a pause of many hours. Of more
// pauses than the wanted number of occasions allows, the longest win.
// Photos without a capture time make one occasion of their own, last.
class KXClusterGeneratorPlatt
{
public:
    static constexpr int WINDOW = 10;
    static constexpr double BREAK_FACTOR = 17.0;
    static constexpr qint64 MINIMUM_BREAK_SECONDS = 10 * 60;

    // At most maximumCount occasions, the undated one included (with one,
    // all photos are one occasion); photos of equal times are ordered by path.
    static KXClusterList buildClusters(const KXFotoList& fotos, int maximumCount);
    // The same over given times, in the order of the photos.
    static KXClusterList buildClusters(const KXFotoList& fotos, const QList<QDateTime>& times, int maximumCount);
};
