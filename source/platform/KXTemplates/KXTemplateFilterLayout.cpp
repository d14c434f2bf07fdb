/*
 * Adds photo count and orientation to the shared rules, and replaces the base's choice of statuses
 * with the mask given on construction.
 */
#include "KXTemplateFilterLayout.h"

#include "KXConfiguredTemplate.h"
#include "KXJigStatus.h"
#include "KXTemplateAnalysis.h"

KXTemplateFilterLayout::KXTemplateFilterLayout(const KXContentFilterParameter& parameter, int jigStatus,
                                               bool fitsToStyle)
    : KXTemplateFilterAbstract(parameter, 8), myJigStatus(jigStatus), myFitsToStyle(fitsToStyle)
{
}

bool KXTemplateFilterLayout::acceptsKind(const KXConfiguredTemplate& configured) const
{
    const int wanted = parameter().numberOfFotoAreas();
    if (wanted >= 0 && configured.analysis().countFotoAreas() != wanted)
        return false;
    return parameter().orientation().fits(configured.unconfiguredTemplate().orientation());
}

int KXTemplateFilterLayout::shownJigStatuses() const
{
    // The favourites narrow the statuses the pane asks for.
    const int chosen = KXTemplateFilterAbstract::shownJigStatuses();
    // If the mask lacks the favourite bit, choosing favourites gives 0 and no layout shows. Any
    // other choice, the recycle bin included, leaves the mask as it is.
    return chosen == KXJigStatusFavourite ? (myJigStatus & KXJigStatusFavourite) : myJigStatus;
}
