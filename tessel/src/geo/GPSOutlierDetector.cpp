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
    std::vector<std::pair<int64_t, const MediaItem*>> keyed;
    keyed.reserve(items.size());
    for (const MediaItem* item : items)
        keyed.emplace_back(timestampOf(item), item);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = keyed[i].second;

    MediaCoordinates coordinates;
    coordinates.reserve(items.size());
    for (const MediaItem* item : items)
        coordinates[item->id()->value()] = item->metadata()->coordinate();
    const std::vector<bool> outliers = outliersOfSorted(items);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (outliers[i])
            coordinates[items[i]->id()->value()] = nullptr;
    return coordinates;
}

std::vector<bool> GPSOutlierDetector::outliersOfSorted(const std::vector<const MediaItem*>& items) const
{
    std::vector<bool> outliers(items.size(), false);
    // The tests read the items' own positions, never the ones already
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
            outliers[i] = true;
        else
            outliers[i - 1] = true;
    }
    return outliers;
}

} // namespace tessel
