/*
 * Rates a candidate page range by how far its photos per page lie from an article's optimum, so
 * that a caller can compare ranges and keep the closest.
 */
#include "KXFotosPerPageMeasurement.h"

#include <QtMath>

namespace {
const double UNMEASURED_DEVIATION = 100000.0;
}

KXFotosPerPageMeasurement::KXFotosPerPageMeasurement(const KXIntRange& range)
    : KXFotosPerPageMeasurement(range, UNMEASURED_DEVIATION, 0.0)
{
}

KXFotosPerPageMeasurement::KXFotosPerPageMeasurement(const KXIntRange& range, double deviation, double average)
    : myRange(range), myDeviation(deviation), myAverage(average)
{
}

KXFotosPerPageMeasurement KXFotosPerPageMeasurement::measure(const KXIntRange& range, const KXArticle& article,
                                                             double average)
{
    return KXFotosPerPageMeasurement(range, qAbs(average - article.optimumFotosPerPage()), average);
}

bool KXFotosPerPageMeasurement::isMuchBetterThan(const KXFotosPerPageMeasurement& other) const
{
    // Averages of 5 against 3 give true, 6 against 3 false. An unmeasured side, with its average
    // of 0, gives false in either position.
    if (myAverage == 0.0)
        return false;
    return myAverage < 2 * other.myAverage;
}
