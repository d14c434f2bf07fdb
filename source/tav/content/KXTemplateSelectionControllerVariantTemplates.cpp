/*
 * Builds the filter for variant templates from a categorization, the allowed design element IDs
 * and the page number of the current scene. Asking for the available categories takes the same
 * path with a default categorization and an empty ID set.
 */
#include "KXTemplateSelectionControllerVariantTemplates.h"

#include "KXContentFilterParameter.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateFilterVariantTemplate.h"

KXTemplateSelectionControllerVariantTemplates::KXTemplateSelectionControllerVariantTemplates()
    : KXTemplateSelectionController(8192)
{
}

KXContentFilterAbstract* KXTemplateSelectionControllerVariantTemplates::createFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    KXScene* scene = currentScene();
    // The check guards first(), which must not be called on an empty page list; without pages the
    // parameter keeps the page number it already had.
    if (scene && !scene->isEmpty())
        parameter.setCurrentPageNumber(scene->pages().first()->pageIndex());
    return new KXTemplateFilterVariantTemplate(parameter);
}

KXContentFilterAbstract* KXTemplateSelectionControllerVariantTemplates::createFilterForAvailableCategories() const
{
    return createFilter(KXCategorization(), KXDesignElementIDSet());
}
