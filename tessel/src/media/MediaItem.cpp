/*
 * Joins an id, metadata and optional vision attributes into one frozen item, and sorts lists of
 * such items by capture time. Equality, hash and text use those three parts but not the serial, so
 * items built separately from equal parts can still be equal.
 */
#include "media/MediaItem.h"

#include "runtime/Error.h"
#include "runtime/TypeRecords.h"
#include "text/Fields.h"
#include "text/TextForm.h"

#include <algorithm>
#include <atomic>

namespace tessel {

namespace {

// Relaxed order is enough because the numbers must only differ, not order other memory. A
// construction that then fails its checks has used up a number as well.
std::atomic<uint64_t> itemsBuilt{0};

} // namespace

MediaItem::MediaItem(Ref<MediaId> id, Ref<MediaMetadata> metadata, Ref<VisionAttributes> visionAttributes)
    : id_(std::move(id)), metadata_(std::move(metadata)), visionAttributes_(std::move(visionAttributes)),
      serial_(itemsBuilt.fetch_add(1, std::memory_order_relaxed))
{
    // Must come before freeze(): freezeReferences() dereferences both without a check.
    if (!id_ || !metadata_)
        throw NullPointerError("A media item requires an id and metadata");
    freeze();
}

MediaItem::~MediaItem()
{
    // The destructor body runs before the members are destroyed, so all three references are still
    // held here.
    prefetchObjects(id_, metadata_, visionAttributes_);
}

void MediaItem::freezeReferences()
{
    id_->freeze();
    metadata_->freeze();
    if (visionAttributes_)
        visionAttributes_->freeze();
}

const TypeRecord& MediaItem::type() const
{
    return types::MediaItem;
}

bool MediaItem::equals(const Object* other) const
{
    const auto* item = dynamic_cast<const MediaItem*>(other);
    return item && Fields::same(id_.get(), item->id_.get()) && Fields::same(metadata_.get(), item->metadata_.get())
        && Fields::same(visionAttributes_.get(), item->visionAttributes_.get());
}

int32_t MediaItem::hashCode() const
{
    const int32_t h = Fields::combine(Fields::hash(id_.get()), Fields::hash(metadata_.get()));
    return Fields::combine(h, Fields::hash(visionAttributes_.get()));
}

std::u16string MediaItem::toString() const
{
    return TextForm("MediaItem")
        .field("id", id_.get())
        .field("metadata", metadata_.get())
        .field("visionAttributes", visionAttributes_.get())
        .text();
}

void sortByCaptureTime(std::vector<const MediaItem*>& items)
{
    const auto earlier = [](int64_t timeA, const MediaItem* a, int64_t timeB, const MediaItem* b) {
        // The identifier is compared only on equal times. Equal items yield false both ways, as
        // the standard algorithms require of an ordering.
        if (timeA != timeB)
            return timeA < timeB;
        return a->id()->compareTo(*b->id()) < 0;
    };
    // A sorted list costs one pass and no allocation.
    const bool sorted = std::is_sorted(items.begin(), items.end(), [&](const MediaItem* a, const MediaItem* b) {
        return earlier(a->metadata()->timestamp(), a, b->metadata()->timestamp(), b);
    });
    if (sorted)
        return;
    // Capture times copied beside the items: comparisons stay in one array.
    std::vector<std::pair<int64_t, const MediaItem*>> keyed;
    keyed.reserve(items.size());
    for (const MediaItem* item : items)
        keyed.emplace_back(item->metadata()->timestamp(), item);
    // Stable, so items with equal time and equal identifier keep the order they came in.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&](const auto& a, const auto& b) { return earlier(a.first, a.second, b.first, b.second); });
    // Only the pointers change places; the caller's vector keeps its size.
    for (std::size_t i = 0; i < keyed.size(); ++i)
        items[i] = keyed[i].second;
}

} // namespace tessel
