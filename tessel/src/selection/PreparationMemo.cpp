/*
 * Holds at most one set of records for the whole process, behind a mutex. Keeping, forgetting and
 * taking all go through one swap of the slot, so two callers can never receive the same records. A
 * take empties the slot first and compares afterwards.
 */
#include "selection/PreparationMemo.h"

#include <mutex>
#include <utility>

namespace tessel {

namespace {

struct Photo {
    const MediaItem* address;
    uint64_t serial;
};

struct Kept {
    std::vector<Photo> photos;
    PreparationMemo::Records records;
};

struct Slot {
    std::mutex mutex;
    std::optional<Kept> kept;
};

Slot& slot()
{
    static Slot made;
    return made;
}

// Position by position, cheap size test first. The serial is read from the caller's item, never
// through the kept address, which may point to a freed photo.
bool keptFor(const std::vector<Photo>& photos, const std::vector<const MediaItem*>& items)
{
    if (photos.size() != items.size())
        return false;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (photos[i].address != items[i] || photos[i].serial != items[i]->serial())
            return false;
    return true;
}

// Swapped under the lock, so that a large memo is freed outside it.
std::optional<Kept> exchange(std::optional<Kept> replacement)
{
    Slot& memo = slot();
    const std::lock_guard<std::mutex> lock(memo.mutex);
    std::swap(memo.kept, replacement);
    return replacement;
}

} // namespace

void PreparationMemo::keep(const std::vector<const MediaItem*>& items, Records records)
{
    Kept kept;
    kept.photos.reserve(items.size());
    for (const MediaItem* item : items)
        kept.photos.push_back({item, item->serial()});
    // Lets go of the photos, so that the memo does not prolong their lives; take() sets these
    // references again.
    for (auto& record : records)
        record.value = nullptr;
    kept.records = std::move(records);
    exchange(std::move(kept));
}

void PreparationMemo::forget()
{
    exchange(std::nullopt);
}

std::optional<PreparationMemo::Records> PreparationMemo::take(const std::vector<const MediaItem*>& items)
{
    std::optional<Kept> kept = exchange(std::nullopt);
    // On a mismatch the records already taken out are freed here, not put back.
    if (!kept || !keptFor(kept->photos, items))
        return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i)
        kept->records[i].value = Ref<MediaItem>(const_cast<MediaItem*>(items[i]));
    return std::move(kept->records);
}

} // namespace tessel
