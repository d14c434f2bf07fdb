#include "KXTrackOutline.h"

#include "KXOsmMercator.h"

#include <QVector>

#include <cmath>
#include <utility>

namespace {
// Squared distance of p from the segment a-b.
double squaredDistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    double t = length > 0 ? QPointF::dotProduct(p - a, ab) / length : 0.0;
    t = qBound(0.0, t, 1.0);
    const QPointF nearest = a + t * ab;
    return QPointF::dotProduct(p - nearest, p - nearest);
}

// Leaves out each point within the tolerance of the point kept before it
// (the last point stays): the many points a slow walk or a pause records
// on the same spot go in one linear pass.
QPolygonF thinned(const QList<KXGeoPosition>& points, double tolerance, const std::atomic<bool>* stop)
{
    QPolygonF kept;
    const double squared = tolerance * tolerance;
    QPointF last;
    bool lastKept = true;
    int counted = 0;
    for (const KXGeoPosition& point : points) {
        if (stop && (++counted & 0xffff) == 0 && stop->load())
            return QPolygonF();
        if (!point.isValid())
            continue;
        last = KXOsmMercator::toUnit(point);
        if (kept.isEmpty() || QPointF::dotProduct(last - kept.last(), last - kept.last()) > squared) {
            kept << last;
            lastKept = true;
        } else {
            lastKept = false;
        }
    }
    if (!lastKept)
        kept << last;
    return kept;
}

// Douglas and Peucker's simplification with a stack of its own (a track of
// millions of points would overflow the call stack).
QPolygonF straightened(const QPolygonF& line, double tolerance, const std::atomic<bool>* stop)
{
    if (line.size() < 3)
        return line;
    QVector<bool> keep(line.size(), false);
    keep.first() = true;
    keep.last() = true;
    const double squared = tolerance * tolerance;
    QVector<std::pair<int, int>> spans{{0, line.size() - 1}};
    int looked = 0;
    while (!spans.isEmpty()) {
        const auto [from, to] = spans.takeLast();
        double farthest = -1;
        int at = -1;
        for (int i = from + 1; i < to; ++i) {
            const double distance = squaredDistanceToSegment(line.at(i), line.at(from), line.at(to));
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        looked += to - from;
        if (stop && looked > (1 << 16)) {
            looked = 0;
            if (stop->load())
                return QPolygonF();
        }
        if (at >= 0 && farthest > squared) {
            keep[at] = true;
            spans.append({from, at});
            spans.append({at, to});
        }
    }
    QPolygonF kept;
    for (int i = 0; i < line.size(); ++i) {
        if (keep.at(i))
            kept << line.at(i);
    }
    return kept;
}
}

QPolygonF KXTrackOutline::simplified(const QList<KXGeoPosition>& points, double tolerance,
                                     const std::atomic<bool>* stop)
{
    // Half the tolerance each: the thinning moves the line by at most its
    // share, the straightening by the rest.
    const double half = qMax(0.0, tolerance) / 2.0;
    return straightened(thinned(points, half, stop), half, stop);
}

double KXTrackOutline::step(double tolerance)
{
    if (!(tolerance > 0) || !std::isfinite(tolerance))
        return 0.0;
    return std::exp2(std::floor(std::log2(tolerance)));
}
