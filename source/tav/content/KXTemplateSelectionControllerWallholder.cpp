/*
 * Builds the wallholder filter from a categorization and the allowed design element IDs, adding no
 * condition of its own to the parameter.
 */
#include "KXTemplateSelectionControllerWallholder.h"

#include "KXContentFilterParameter.h"
#include "KXTemplateFilterWallholder.h"

KXTemplateSelectionControllerWallholder::KXTemplateSelectionControllerWallholder()
    : KXTemplateSelectionController(1024)
{
}

KXContentFilterAbstract* KXTemplateSelectionControllerWallholder::createFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    return new KXTemplateFilterWallholder(parameter);
}

// Goes through createFilter with a default categorization and no IDs, so both queries share one
// filter type.
KXContentFilterAbstract* KXTemplateSelectionControllerWallholder::createFilterForAvailableCategories() const
{
    return createFilter(KXCategorization(), KXDesignElementIDSet());
}
