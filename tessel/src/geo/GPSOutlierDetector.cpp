#include "geo/GPSOutlierDetector.h"

#include "geo/GeoDistance.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr int64_t longestPairGapMillis = 599999;

int64_t timestampOf(const MediaItem* item)
{
    return item->metadata()->timestamp();
}

const Coordinate* coordinateOf(const MediaItem* item)
{
    return item->metadata()->coordinate().get();
}

} // namespace

MediaCoordinates GPSOutlierDetector::filterOutliers(std::vector<const MediaItem*> items) const
{
    std::stable_sort(items.begin(), items.end(),
                     [](const MediaItem* a, const MediaItem* b) { return timestampOf(a) < timestampOf(b); });

    MediaCoordinates coordinates;
    coordinates.reserve(items.size());
    for (const MediaItem* item : items)
        coordinates[item->id()->value()] = item->metadata()->coordinate();

    // The tests read the items' own positions, never the entries already
    // set aside, so one outlier cannot hide its neighbour.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        const MediaItem* previous = items[i - 1];
        const MediaItem* current = items[i];
        const MediaItem* following = items[i + 1];
        const Coordinate* from = coordinateOf(previous);
        const Coordinate* to = coordinateOf(current);
        if (!from || !to)
            continue;
        const double distance = GeoDistance::haversine(*from, *to);
        if (!(distance > 0))
            continue;
        const int64_t gap = std::max(timestampOf(previous), timestampOf(current))
            - std::min(timestampOf(previous), timestampOf(current));
        if (gap > longestPairGapMillis)
            continue;
        const double speed = distance / (static_cast<double>(gap) / 3600000.0);
        if (!(speed > maxSpeed_))
            continue;
        const Coordinate* next = coordinateOf(following);
        if (next && GeoDistance::haversine(*next, *to) > GeoDistance::haversine(*next, *from))
            coordinates[current->id()->value()] = nullptr;
        else
            coordinates[previous->id()->value()] = nullptr;
    }
    return coordinates;
}

} // namespace tessel
