/*
 * Filters layouts by category, allowed IDs and number of photo areas, with createLayoutFilter() as
 * the common path. The list uses the pane's current count, while the available categories and the
 * available counts are worked out with -1 in its place. When the scene changes, the pane scrolls
 * to the layout of a usable page unless the settings keep the layout.
 */
#include "KXTemplateSelectionControllerLayouts.h"

#include "KXContentFilterParameter.h"
#include "KXEditorSettings.h"
#include "KXPage.h"
#include "KXScene.h"
#include "KXTemplateAnalysis.h"
#include "KXTemplateFilterLayout.h"
#include "KXUserTemplateHandler.h"

#include <QSet>
#include <algorithm>
#include <memory>

KXTemplateSelectionControllerLayouts::KXTemplateSelectionControllerLayouts() : KXTemplateSelectionController(8) {}

double KXTemplateSelectionControllerLayouts::preferedIconRatio() const
{
    const QSizeF size = article().optimumIconSizeSinglePage(100);
    // A size of 100 by 50 gives 2.0; a height of zero falls back to a square icon instead of
    // dividing by zero.
    return size.height() > 0 ? size.width() / size.height() : 1.0;
}

KXContentFilterAbstract* KXTemplateSelectionControllerLayouts::createLayoutFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs, int theNumberOfFotoAreas) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    parameter.setNumberOfFotoAreas(theNumberOfFotoAreas);
    return new KXTemplateFilterLayout(parameter, theCategorization.isRecycleBin() ? 4 : 3,
                                      theCategorization.isFitsToStyleV2());
}

KXContentFilterAbstract* KXTemplateSelectionControllerLayouts::createFilter(const KXCategorization& theCategorization,
                                                                            const KXDesignElementIDSet& theIDs) const
{
    return createLayoutFilter(theCategorization, theIDs, numberOfImageAreas());
}

KXContentFilterAbstract* KXTemplateSelectionControllerLayouts::createFilterForAvailableCategories() const
{
    return createLayoutFilter(KXCategorization(), KXDesignElementIDSet(), -1);
}

KXDesignElementIDSet KXTemplateSelectionControllerLayouts::designElementIDsOfStyleContent(const KXDesignStyle& theStyle) const
{
    return theStyle.layoutCollectionIDs();
}

QList<int> KXTemplateSelectionControllerLayouts::availableNumberOfImageAreas() const
{
    const KXThematicCategorySet selected = selectedCategories();
    KXDesignElementIDSet ids;
    // The style restricts the IDs only when its category is the sole one selected; otherwise the
    // set stays empty.
    if (selected.isOnlyFitsToStyleV2Category())
        ids = designElementIDsOfStyleContent(styleOfCurrentScene());
    KXCategorization categorization;
    categorization.insert(1, selected);
    // Passing numberOfImageAreas() here would reduce the result to the count already chosen. The
    // filter belongs to this method, hence the unique_ptr.
    std::unique_ptr<KXContentFilterAbstract> filter(createLayoutFilter(categorization, ids, -1));
    QSet<int> counts;
    for (const KXConfiguredTemplate& layout : getTemplates(static_cast<const KXTemplateFilterAbstract*>(filter.get())))
        counts.insert(layout.analysis().countFotoAreas());
    // The set removes duplicates but has no order: layouts with 4, 1, 4 and 2 areas come out as 1,
    // 2, 4.
    QList<int> sorted = counts.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

void KXTemplateSelectionControllerLayouts::adjustSubFilterTo(const KXConfiguredTemplate& theTemplate)
{
    if (!theTemplate.isValid())
        return;
    // The default is set before the count, so it is already in place when the list for the new
    // count appears. An invalid template changes neither.
    setDefaultTemplate(theTemplate);
    setNumberOfImageAreasDirectly(theTemplate.analysis().countFotoAreas());
}

void KXTemplateSelectionControllerLayouts::adjustToNewScene(KXScene* theScene)
{
    KXTemplateSelectionController::adjustToNewScene(theScene);
    // The base class has already adjusted itself by now, even for a null scene or a kept layout;
    // only the scrolling is skipped.
    if (KXEditorSettings::instance()->keepLayoutOnPageChange() || !theScene)
        return;
    if (KXPage* page = theScene->firstUsableAndUnlockedPage())
        scrollToTemplate(page->currentTemplate(0x200), QString());
}

void KXTemplateSelectionControllerLayouts::deleteSelectedUserLayout()
{
    const KXConfiguredTemplate current = currentTemplate();
    // Layouts that are not the user's own are left alone, as is an invalid current template.
    if (current.isValid() && current.isUserLayout())
        KXUserTemplateHandler::instance()->deleteLayoutTemplateFromUserLayouts(current.unconfiguredTemplate());
}
