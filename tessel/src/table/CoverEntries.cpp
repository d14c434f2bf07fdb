// Entries of the cover ranking and its exported result class.

#include "cover/CoverRanking.h"
#include "cover/RankedCoverValue.h"
#include "event/MediaItems.h"
#include "table/Boundary.h"
#include "table/Entries.h"

namespace tessel::entries {

using namespace boundary;

// CoverRanking

tessel_handle CoverRanking_new(void)
{
    return guarded([] { return handle(make<CoverRanking>()); });
}

tessel_handle CoverRanking_rank(tessel_handle self, tessel_handle mediaItems)
{
    // get checks self and runs the lambda inside guarded, so a failed lookup of the list or an
    // error from the ranking itself ends in the same abort report.
    return get<CoverRanking>(self, [&](const CoverRanking& ranking) {
        return handle(ranking.rank(MediaItems::of(object<ObjectList>(mediaItems, "The media items"))));
    });
}

tessel_handle CoverRanking_rank_count(tessel_handle self, tessel_handle mediaItems, int32_t count)
{
    return get<CoverRanking>(self, [&](const CoverRanking& ranking) {
        // The count goes to the ranking as given; no range is checked at this level.
        return handle(ranking.rank(MediaItems::of(object<ObjectList>(mediaItems, "The media items")), count));
    });
}

// RankedCoverValue: the accessors also read the RankedValue results of the
// ranking, which carry the same two fields.

tessel_handle RankedCoverValue_new(int32_t rank, tessel_handle value)
{
    // The new value holds a reference to the media item object itself, not to the caller's handle.
    return guarded([&] { return handle(make<RankedCoverValue>(rank, required<MediaItem>(value, "The value"))); });
}

int32_t RankedCoverValue_rank(tessel_handle self)
{
    // Looked up as RankedValue, not RankedCoverValue; narrowing the type here would reject what
    // CoverRanking_rank hands out.
    return get<RankedValue>(self, [](const RankedValue& ranked) { return ranked.rank(); });
}

tessel_handle RankedCoverValue_value(tessel_handle self)
{
    return get<RankedValue>(self, [](const RankedValue& ranked) { return handle(ranked.value()); });
}

int32_t RankedCoverValue_component1(tessel_handle self)
{
    // Needs no guard of its own, since the entry it calls is guarded.
    return RankedCoverValue_rank(self);
}

tessel_handle RankedCoverValue_component2(tessel_handle self)
{
    return RankedCoverValue_value(self);
}

tessel_handle RankedCoverValue_copy(tessel_handle self, int32_t rank, tessel_handle value)
{
    // Only checks that self is a live handle of the right class; the result is dropped. Both
    // fields come from the arguments, so a caller must pass the old value for a field it wants to
    // keep. The copy is a RankedCoverValue even when self is a plain RankedValue.
    guarded([&] { object<RankedValue>(self, "The object"); });
    return RankedCoverValue_new(rank, value);
}

tessel_bool RankedCoverValue_equals(tessel_handle self, tessel_handle other)
{
    // Written out by hand because TESSEL_VALUE_MEMBERS would look self up under the class in the
    // entry's name, while these three must use RankedValue.
    return equalsEntry<RankedValue>(self, other);
}

int32_t RankedCoverValue_hashCode(tessel_handle self)
{
    return hashCodeEntry<RankedValue>(self);
}

char* RankedCoverValue_toString(tessel_handle self)
{
    return toStringEntry<RankedValue>(self);
}

} // namespace tessel::entries
