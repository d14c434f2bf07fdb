/*
 * Measures how far apart two media items are, on scales learnt from a whole collection. The
 * constructor sorts the items, lets a CaptureTimeline work out distributions and usable positions,
 * and stores each position by id and by item address. distance looks positions up by address
 * first, then by id, and leaves the formula to CaptureTimeline.
 */
#include "distance/WeightedDistanceModel.h"

#include "distance/CaptureTimeline.h"
#include "runtime/Cast.h"
#include "runtime/TypeRecords.h"

#include <cstdint>

namespace tessel {

namespace {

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
    // The timeline measures gaps and steps between neighbours in the list, so the sort has to come
    // first.
    sortByCaptureTime(items);
    const CaptureTimeline timeline(items);
    timeDistribution_ = timeline.timeDistribution();
    locationDistribution_ = timeline.locationDistribution();
    // The capacity is a power of two of at least twice the item count, and entryShift_ stays 64
    // minus its exponent so that slotOf lands inside the table: 3 items give capacity 8 and shift
    // 61.
    std::size_t capacity = 2;
    entryShift_ = 63;
    while (capacity < 2 * items.size()) {
        capacity *= 2;
        --entryShift_;
    }
    entries_.assign(capacity, Entry{});
    coordinates_.reserve(items.size());
    ids_.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MediaItem* item = items[i];
        ids_.push_back(item->id());
        // References into an unordered_map stay valid while it grows.
        Ref<Coordinate>& entry = coordinates_[ids_.back().get()];
        // Items of one id write this entry repeatedly, but the timeline gives them all the same
        // position.
        entry = Ref<Coordinate>(const_cast<Coordinate*>(timeline.usablePosition(i)));
        std::size_t index = slotOf(item);
        // Stopping at the item itself lets an item listed twice take one slot.
        while (entries_[index].item && entries_[index].item != item)
            index = (index + 1) & (capacity - 1);
        entries_[index] = Entry{item, &entry};
    }
}

const Coordinate* WeightedDistanceModel::coordinateOf(const MediaId& id) const
{
    const auto found = coordinates_.find(&id);
    return found == coordinates_.end() ? nullptr : found->second.get();
}

std::size_t WeightedDistanceModel::slotOf(const MediaItem* item) const
{
    // The product carries the address's varying bits upward and the shift keeps the top ones;
    // aligned addresses share their lowest bits.
    return static_cast<std::size_t>((reinterpret_cast<uintptr_t>(item) * 0x9e3779b97f4a7c15ull) >> entryShift_);
}

const Coordinate* WeightedDistanceModel::coordinateOf(const MediaItem& item) const
{
    const std::size_t mask = entries_.size() - 1;
    // At least half the slots are empty, even for an empty collection, so the probe ends.
    for (std::size_t index = slotOf(&item); entries_[index].item; index = (index + 1) & mask)
        if (entries_[index].item == &item)
            return entries_[index].coordinate->get();
    // Not one of the collection's items: its id may still name one.
    return coordinateOf(*item.id());
}

double WeightedDistanceModel::distance(const MediaItem& a, const MediaItem& b) const
{
    return CaptureTimeline::distance(*timeDistribution_, *locationDistribution_, a.metadata()->timestamp(),
                                     b.metadata()->timestamp(), coordinateOf(a), coordinateOf(b));
}

const TypeRecord& WeightedDistanceModel::type() const
{
    return types::WeightedDistanceModel;
}

} // namespace tessel
