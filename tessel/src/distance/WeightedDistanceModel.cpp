#include "distance/WeightedDistanceModel.h"

#include "geo/GeoDistance.h"
#include "runtime/Cast.h"
#include "runtime/TypeRecords.h"
#include "statistics/TotalOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tessel {

namespace {

constexpr int32_t maxSpeedKmh = 70;
constexpr double shortestTimeGapSeconds = 5.0;
constexpr double shortestStepKm = 0.02;

// The mean of no values is NaN, and so is the rate built from it.
double meanOf(const std::vector<double>& values)
{
    double sum = 0;
    for (double value : values)
        sum += value;
    return sum / static_cast<double>(values.size());
}

double secondsBetween(int64_t a, int64_t b)
{
    const uint64_t millis = a > b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                                  : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
    return static_cast<double>(millis) / 1000.0;
}

std::vector<const MediaItem*> itemsOf(const ObjectList& list)
{
    std::vector<const MediaItem*> items;
    items.reserve(list.elements().size());
    for (const auto& element : list.elements())
        items.push_back(&as<MediaItem>(element.get(), "A media item"));
    return items;
}

} // namespace

WeightedDistanceModel::WeightedDistanceModel(const ObjectList& mediaItems) : WeightedDistanceModel(itemsOf(mediaItems))
{
}

WeightedDistanceModel::WeightedDistanceModel(std::vector<const MediaItem*> items)
{
    sortByCaptureTime(items);

    std::vector<double> gaps;
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const MediaMetadata& a = *items[i]->metadata();
        const MediaMetadata& b = *items[i + 1]->metadata();
        const double gap = secondsBetween(b.timestamp(), a.timestamp());
        if (gap > shortestTimeGapSeconds)
            gaps.push_back(gap);
        // Steps use the recorded positions: outliers still count for the scale.
        if (a.coordinate() && b.coordinate()) {
            const double step = GeoDistance::haversine(*a.coordinate(), *b.coordinate());
            if (step > shortestStepKm)
                steps.push_back(step);
        }
    }
    // Items are in capture-time order already: the outlier test needs no
    // sort of its own. As before, a later item of the same id wins its
    // entry and an outlier clears its id's entry.
    const std::vector<bool> outliers = GPSOutlierDetector(maxSpeedKmh).outliersOfSorted(items);
    std::size_t capacity = 2;
    entryShift_ = 63;
    while (capacity < 2 * items.size()) {
        capacity *= 2;
        --entryShift_;
    }
    entries_.assign(capacity, Entry{});
    coordinates_.reserve(items.size());
    ids_.reserve(items.size());
    for (const MediaItem* item : items) {
        ids_.push_back(item->id());
        // References into an unordered_map stay valid while it grows.
        Ref<Coordinate>& entry = coordinates_[ids_.back().get()];
        entry = item->metadata()->coordinate();
        std::size_t index = slotOf(item);
        while (entries_[index].item && entries_[index].item != item)
            index = (index + 1) & (capacity - 1);
        entries_[index] = Entry{item, &entry};
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        if (outliers[i])
            coordinates_[ids_[i].get()] = nullptr;
    timeDistribution_ = make<ExponentialDistribution>(1.0 / meanOf(gaps));
    locationDistribution_ = make<ExponentialDistribution>(1.0 / meanOf(steps));
}

const Coordinate* WeightedDistanceModel::coordinateOf(const MediaId& id) const
{
    const auto found = coordinates_.find(&id);
    return found == coordinates_.end() ? nullptr : found->second.get();
}

std::size_t WeightedDistanceModel::slotOf(const MediaItem* item) const
{
    return static_cast<std::size_t>((reinterpret_cast<uintptr_t>(item) * 0x9e3779b97f4a7c15ull) >> entryShift_);
}

const Coordinate* WeightedDistanceModel::coordinateOf(const MediaItem& item) const
{
    const std::size_t mask = entries_.size() - 1;
    for (std::size_t index = slotOf(&item); entries_[index].item; index = (index + 1) & mask)
        if (entries_[index].item == &item)
            return entries_[index].coordinate->get();
    // Not one of the collection's items: its id may still name one.
    return coordinateOf(*item.id());
}

double WeightedDistanceModel::distance(const MediaItem& a, const MediaItem& b) const
{
    const double seconds = secondsBetween(a.metadata()->timestamp(), b.metadata()->timestamp());
    const double timeTerm = timeDistribution_->cdf(seconds);
    const Coordinate* from = coordinateOf(a);
    if (!from)
        return timeTerm;
    const Coordinate* to = coordinateOf(b);
    if (!to)
        return timeTerm;
    const double locationTerm = locationDistribution_->cdf(GeoDistance::haversine(*from, *to));
    return TotalOrder::min(timeTerm, locationTerm) * 0.6 + TotalOrder::max(timeTerm, locationTerm) * 0.4;
}

const TypeRecord& WeightedDistanceModel::type() const
{
    return types::WeightedDistanceModel;
}

} // namespace tessel
