#pragma once

#include "KXDesignElementID.h"
#include "KXThematicCategorySet.h"

#include <QSet>

// The statuses of design elements as the panes' filters test them: read
// once per filter, since a list asks for every element. The recycle bin
// and the favourites show only when chosen as thematic category.
class KXJigStatusFilter
{
public:
    KXJigStatusFilter();
    // The element's KXJigStatus: recycle bin, favourite or normal.
    int statusOf(const KXDesignElementID& id) const;
    // The statuses shown for the chosen thematic categories: the recycle
    // bin alone, the favourites alone, or normal and favourite elements.
    static int shownStatuses(const KXThematicCategorySet& thematic);

private:
    QSet<KXDesignElementID> myFavourites;
    QSet<KXDesignElementID> myInRecycleBin;
};
