/*
 * Finds positions that imply too high a speed between consecutive items and clears them. The
 * public filter sorts the items by time, collects their positions by id, and then blanks those
 * that the shared test marks. The test itself works on parallel arrays of times and positions, so
 * callers with sorted data can enter further down and skip the sorting.
 */
#include "geo/GPSOutlierDetector.h"

#include "geo/GeoDistance.h"

#include <algorithm>

namespace tessel {

namespace {

// One millisecond short of ten minutes, so a gap of exactly 600000 ms is no longer tested.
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
    // A stable sort keeps items with equal timestamps in their input order, which makes the choice
    // of neighbours repeatable.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = keyed[i].second;

    MediaCoordinates coordinates;
    coordinates.reserve(items.size());
    for (const MediaItem* item : items)
        coordinates[item->id()->value()] = item->metadata()->coordinate();
    // Blanking starts after all positions are stored. If an id occurs twice, a later copy
    // therefore cannot restore a position that was set aside.
    const std::vector<bool> outliers = outliersOfSorted(items);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (outliers[i])
            coordinates[items[i]->id()->value()] = nullptr;
    return coordinates;
}

std::vector<bool> GPSOutlierDetector::outliersOfSorted(const std::vector<const MediaItem*>& items) const
{
    std::vector<int64_t> timestamps;
    std::vector<const Coordinate*> coordinates;
    timestamps.reserve(items.size());
    coordinates.reserve(items.size());
    for (const MediaItem* item : items) {
        timestamps.push_back(timestampOf(item));
        coordinates.push_back(coordinateOf(item));
    }
    return outliersOf(timestamps, coordinates);
}

std::vector<bool> GPSOutlierDetector::outliersOf(const std::vector<int64_t>& timestamps,
                                                 const std::vector<const Coordinate*>& coordinates,
                                                 const std::vector<double>* steps) const
{
    std::vector<bool> outliers(timestamps.size(), false);
    // The tests read the items' own positions, never the ones already
    // set aside, so one outlier cannot hide its neighbour.
    for (std::size_t i = 1; i + 1 < timestamps.size(); ++i) {
        const Coordinate* from = coordinates[i - 1];
        const Coordinate* to = coordinates[i];
        if (!from || !to)
            continue;
        const double distance = steps ? (*steps)[i - 1] : GeoDistance::haversine(*from, *to);
        // Skips equal positions and NaN distances. A zero gap with a positive distance goes on and
        // gives an infinite speed.
        if (!(distance > 0))
            continue;
        const int64_t gap = std::max(timestamps[i - 1], timestamps[i]) - std::min(timestamps[i - 1], timestamps[i]);
        if (gap > longestPairGapMillis)
            continue;
        // Kilometres per hour: 10 km in 60000 ms is 10 / (60000 / 3600000), or 600.
        const double speed = distance / (static_cast<double>(gap) / 3600000.0);
        if (!(speed > maxSpeed_))
            continue;
        const Coordinate* next = coordinates[i + 1];
        // The current item is marked if it lies farther from the next one than its predecessor
        // does. A tie or a missing next position marks the predecessor.
        if (next && GeoDistance::haversine(*next, *to) > GeoDistance::haversine(*next, *from))
            outliers[i] = true;
        else
            outliers[i - 1] = true;
    }
    return outliers;
}

} // namespace tessel
