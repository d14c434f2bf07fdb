/*
 * Fills and compares the working records of the preprocessing. What the ranking needs is read from
 * a photo once, when its record is made, and fetchAhead can warm the cache for a loop over many
 * photos. Equality, hash and text use the photo, its three ids and the series flag, leaving out
 * the values derived from the photo.
 */
#include "selection/MutableClusteredMediaItem.h"

#include "selection/MediaScore.h"
#include "text/Fields.h"
#include "text/TextForm.h"

namespace tessel {

// Leaves the ids unassigned. The traits are those of a photo that represents its series, so
// candidate holds only as long as that is true.
MutableClusteredMediaItem MutableClusteredMediaItem::of(Ref<MediaItem> value)
{
    MutableClusteredMediaItem record;
    record.timestamp = value->metadata()->timestamp();
    record.score = MediaScore::mediaScore(*value);
    record.idHash = value->id()->valueHash();
    record.traits = ClusteredMediaItem::traitsOf(value.get());
    // Moved last, because every read above still goes through value.
    record.value = std::move(value);
    return record;
}

// Meant to be called with at rising by one: photo 16 is fetched at 0, its pointers are read at 8
// and its attributes followed at 10. These are only hints, so results do not depend on them, but
// the entries must not be null.
void MutableClusteredMediaItem::fetchAhead(const std::vector<const MediaItem*>& items, std::size_t at)
{
    // Each step reaches one pointer further into a photo fetched earlier.
    if (at + 16 < items.size())
        __builtin_prefetch(items[at + 16]);
    if (at + 8 < items.size()) {
        const MediaItem* item = items[at + 8];
        __builtin_prefetch(item->metadata().get());
        __builtin_prefetch(item->visionAttributes().get());
        __builtin_prefetch(item->id().get());
    }
    // The faces are not read: their capture quality came with the
    // attributes.
    if (at + 6 < items.size())
        if (const VisionAttributes* attributes = items[at + 6]->visionAttributes().get()) {
            __builtin_prefetch(attributes->aestheticsAttributes().get());
            __builtin_prefetch(attributes->convenienceClassification().get());
        }
}

const FeaturePrint* MutableClusteredMediaItem::printOf(const MediaItem& value)
{
    const VisionAttributes* attributes = value.visionAttributes().get();
    return attributes ? attributes->featurePrint().get() : nullptr;
}

bool MutableClusteredMediaItem::equals(const MutableClusteredMediaItem& other) const
{
    return representsSeries == other.representsSeries && Fields::same(value.get(), other.value.get())
        && Fields::same(momentId, other.momentId) && Fields::same(sceneId, other.sceneId)
        && Fields::same(seriesId, other.seriesId);
}

// Covers the same five fields as equals, so equal records hash alike; a field added to one belongs
// in the other.
int32_t MutableClusteredMediaItem::hashCode() const
{
    int32_t h = Fields::hash(value.get());
    h = Fields::combine(h, Fields::hash(momentId));
    h = Fields::combine(h, Fields::hash(sceneId));
    h = Fields::combine(h, Fields::hash(seriesId));
    return Fields::combine(h, Fields::hash(representsSeries));
}

std::u16string MutableClusteredMediaItem::toString() const
{
    return TextForm("MutableClusteredMediaItem")
        .field("value", value.get())
        .field("momentId", momentId)
        .field("sceneId", sceneId)
        .field("seriesId", seriesId)
        .field("representsSeries", representsSeries)
        .text();
}

} // namespace tessel
