/*
 * Turns one photo into the flat record that the cover ranking scores and sorts. The shape,
 * resolution and rating are read from the photo once, while labelScore and mediaRank stay 0 until
 * later steps of the ranking set them. Comparing, hashing and printing work on these stored
 * fields.
 */
#include "cover/CoverRankingItem.h"

#include "media/MediaClassification.h"
#include "text/Fields.h"
#include "text/TextForm.h"

#include <algorithm>

namespace tessel {

namespace {

constexpr double panoramaRatio = 2.35;

} // namespace

CoverRankingItem CoverRankingItem::of(const Ref<ClusteredMediaItem>& item)
{
    return of(item->value(), item->representsSeries(), item->isCandidate());
}

CoverRankingItem CoverRankingItem::of(Ref<MediaItem> item, bool representsSeries, bool candidate)
{
    CoverRankingItem record;
    const MediaItem& value = *item;
    const int32_t width = value.metadata()->width();
    const int32_t height = value.metadata()->height();
    record.lowRes = MediaClassification::isLowResolution(value);
    record.landscape = width > height;
    // Longer side over shorter, so tall photos count too: 4000 by 1000 gives 4.0 and is a
    // panorama, 4000 by 3000 gives about 1.33 and is not. Dividing as double lets a single zero
    // side give infinity, which counts as a panorama; 0 by 0 gives NaN, which does not.
    record.panorama = static_cast<double>(std::max(width, height)) / static_cast<double>(std::min(width, height))
        > panoramaRatio;
    record.rating = value.metadata()->rating();
    // Hands the caller's reference over to the record, so the photo must not be reached through
    // item after this.
    record.value = std::move(item);
    record.representsSeries = representsSeries;
    record.candidate = candidate;
    return record;
}

bool CoverRankingItem::equals(const CoverRankingItem& other) const
{
    // The plain fields come first, so the photos themselves are compared only when all of those
    // match.
    return labelScore == other.labelScore && mediaRank == other.mediaRank && lowRes == other.lowRes
        && landscape == other.landscape && panorama == other.panorama && rating == other.rating
        && representsSeries == other.representsSeries && Fields::same(value.get(), other.value.get());
}

int32_t CoverRankingItem::hashCode() const
{
    // Covers the same fields as equals, so a field added to one belongs in the other too.
    int32_t h = Fields::combine(Fields::hash(value.get()), Fields::hash(representsSeries));
    for (int32_t next : {labelScore, mediaRank, Fields::hash(lowRes), Fields::hash(landscape), Fields::hash(panorama),
                         rating})
        h = Fields::combine(h, next);
    return h;
}

std::u16string CoverRankingItem::toString() const
{
    return TextForm("CoverRankingItem")
        .field("value", value.get())
        .field("representsSeries", representsSeries)
        .field("labelScore", labelScore)
        .field("mediaRank", mediaRank)
        .field("lowRes", lowRes)
        .field("landscape", landscape)
        .field("panorama", panorama)
        .field("rating", rating)
        .text();
}

} // namespace tessel
