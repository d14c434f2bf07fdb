/*
 * Copies the ids of favourites and recycled elements into two sets on construction, so a
 * repository change shows only in a filter built afterwards.
 */
#include "KXJigStatusFilter.h"

#include "KXJigStatus.h"
#include "KXJigStatusRepository.h"

namespace {
QSet<KXDesignElementID> idsWithStatus(KXJigStatus status)
{
    QSet<KXDesignElementID> ids;
    for (const KXJigKey& key : KXJigStatusRepository::instance()->keysWithStatus(status))
        ids.insert(key.designElementID());
    return ids;
}
} // namespace

KXJigStatusFilter::KXJigStatusFilter()
    : myFavourites(idsWithStatus(KXJigStatusFavourite)), myInRecycleBin(idsWithStatus(KXJigStatusRecycleBin))
{
}

int KXJigStatusFilter::statusOf(const KXDesignElementID& id) const
{
    // The bin is tested first, so an id in both sets counts as recycled.
    return myInRecycleBin.contains(id) ? KXJigStatusRecycleBin
           : myFavourites.contains(id) ? KXJigStatusFavourite
                                       : KXJigStatusNormal;
}

int KXJigStatusFilter::shownStatuses(const KXThematicCategorySet& thematic)
{
    // The bin wins over every other choice, so it is tested before the favourites.
    if (thematic.contains(KXThematicCategory::recycleBin()))
        return KXJigStatusRecycleBin;
    // "All" hands over the favourites entry with every other one.
    if (thematic.contains(KXThematicCategory::favourites()) && !thematic.containsCategoryAll())
        return KXJigStatusFavourite;
    // A bit mask, to be tested with & against statusOf().
    return KXJigStatusNormal | KXJigStatusFavourite;
}
