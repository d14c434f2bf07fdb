/*
 * Turns an untyped object list into typed item pointers and computes ids, time bounds and place
 * presence from those pointers. The pointers do not own the items, so the source list has to
 * outlive them.
 */
#include "event/MediaItems.h"

#include "runtime/Cast.h"

#include <algorithm>

namespace tessel {

std::vector<const MediaItem*> MediaItems::of(const ObjectList& list)
{
    std::vector<const MediaItem*> items;
    items.reserve(list.elements().size());
    for (const auto& element : list.elements())
        items.push_back(&as<MediaItem>(element.get(), "A media item"));
    return items;
}

Ref<ObjectList> MediaItems::idsOf(const std::vector<const MediaItem*>& items)
{
    std::vector<Ref<Object>> ids;
    ids.reserve(items.size());
    for (const MediaItem* item : items)
        ids.emplace_back(item->id());
    return ObjectList::readOnly(std::move(ids));
}

int64_t MediaItems::startTimestamp(const std::vector<const MediaItem*>& items)
{
    if (items.empty())
        return 0;
    // Seeded with a real timestamp: starting from 0 would make 0 the minimum for items whose times
    // are all positive.
    int64_t start = items.front()->metadata()->timestamp();
    for (const MediaItem* item : items)
        start = std::min(start, item->metadata()->timestamp());
    return start;
}

int64_t MediaItems::endTimestamp(const std::vector<const MediaItem*>& items)
{
    if (items.empty())
        return 0;
    // The seed matters here for negative timestamps: for -50 and -20 the result is -20, where a
    // start at 0 would give 0.
    int64_t end = items.front()->metadata()->timestamp();
    for (const MediaItem* item : items)
        end = std::max(end, item->metadata()->timestamp());
    return end;
}

bool MediaItems::hasCoordinate(const std::vector<const MediaItem*>& items)
{
    // Stops at the first item with a position; an empty list gives false.
    return std::any_of(items.begin(), items.end(),
                       [](const MediaItem* item) { return static_cast<bool>(item->metadata()->coordinate()); });
}

} // namespace tessel
