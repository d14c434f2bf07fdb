/*
 * Lists backgrounds by category and by the multi-colour configuration held in myColorConfig. A
 * colour change reaches the list in two ways: the model gets the new configuration directly, and
 * updateFilter() leads to a filter that createFilter() fills from the same field. Moving to a
 * template goes through adjustSubFilterTo(), which adopts that template's colours. Page type and
 * available categories together decide whether more backgrounds can be downloaded.
 */
#include "KXTemplateSelectionControllerBackgrounds.h"

#include "KXContentFilterParameter.h"
#include "KXTemplateFilterBackground.h"
#include "KXTemplateListModel.h"

#include <QItemSelectionModel>

KXTemplateSelectionControllerBackgrounds::KXTemplateSelectionControllerBackgrounds()
    : KXTemplateSelectionController(1)
{
}

double KXTemplateSelectionControllerBackgrounds::preferedIconRatio() const
{
    return article().backgroundRatio();
}

KXContentFilterAbstract* KXTemplateSelectionControllerBackgrounds::createFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs) const
{
    const KXThematicCategorySet thematic = theCategorization.value(1);
    bool colored = thematic.isOnlyMultiColor();
    KXMultiColorConfig config = myColorConfig;
    // The recycle bin and the favourites show their backgrounds in any colour.
    if (thematic.contains(KXThematicCategory::recycleBin()) || thematic.contains(KXThematicCategory::favourites())) {
        // Only the local copy is replaced, so the colours the user chose apply again once another
        // category is picked.
        config = KXMultiColorConfig::anyMultiColorConfig();
        colored = false;
    }
    // Only the group under key 1 reaches the filter; other groups in the categorization are
    // dropped here.
    KXCategorization onlyThematic;
    onlyThematic.insert(1, thematic);
    KXContentFilterParameter parameter = createFilterParameter(onlyThematic);
    parameter.setAllowedDesignElementIDs(theIDs);
    parameter.setMultiColorConfig(colored, config);
    return new KXTemplateFilterBackground(parameter);
}

KXContentFilterAbstract* KXTemplateSelectionControllerBackgrounds::createFilterForAvailableCategories() const
{
    KXContentFilterParameter parameter = createFilterParameter(KXCategorization());
    parameter.setAllowedDesignElementIDs(KXDesignElementIDSet());
    // Uses fixed values instead of myColorConfig, so the categories on offer do not change with
    // the chosen colours.
    parameter.setMultiColorConfig(false, KXMultiColorConfig(-1, -1, false));
    return new KXTemplateFilterBackground(parameter);
}

void KXTemplateSelectionControllerBackgrounds::setArticle(const KXArticle& newArticle)
{
    KXTemplateSelectionController::setArticle(newArticle);
}

void KXTemplateSelectionControllerBackgrounds::setPageType(int thePageType)
{
    KXTemplateSelectionController::setPageType(thePageType);
    // Asked with the same values as the pool's check; an answer not yet
    // known arms the retry.
    const bool portal = isSomethingInDownloadPortal();
    // Any of the bits 0x200, 0x100 and 0x20 is enough: type 0x20 gives 0x20 and disables the
    // button, type 4 gives 0 and goes on to the portal answer.
    if (article().putFullBackgroundOnEachPage() && (thePageType & 0x320))
        emit enableDownloadMore(false);
    else
        emit enableDownloadMore(portal && multipleColorBachgroundsAvailable());
}

void KXTemplateSelectionControllerBackgrounds::setColorConfig(const KXMultiColorConfig& theConfig)
{
    // An unchanged configuration ends here, so a listener that hands the signal's value back
    // causes no second refresh.
    if (theConfig == myColorConfig)
        return;
    myColorConfig = theConfig;
    // Read before the model and filter change, because the selection may not survive them. Only
    // the row number is used afterwards, so the same position becomes current again, not
    // necessarily the same template.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    model()->setMultiColorConfig(theConfig);
    updateFilter();
    emit colorConfigChanged(theConfig);
    if (!selected.isEmpty())
        makeCurrent(model()->index(selected.first().row()));
}

void KXTemplateSelectionControllerBackgrounds::setSelectedCategories(const KXThematicCategorySet& theCategories)
{
    KXTemplateSelectionController::setSelectedCategories(theCategories);
    emit enableColorSelection(theCategories.isOnlyMultiColor());
}

void KXTemplateSelectionControllerBackgrounds::adjustSubFilterTo(const KXConfiguredTemplate& theTemplate)
{
    setColorConfig(theTemplate.multiColorConfig());
}

bool KXTemplateSelectionControllerBackgrounds::multipleColorBachgroundsAvailable() const
{
    // Flat colours and the special categories do not count: a set holding nothing else ends up
    // empty and gives false.
    KXThematicCategorySet categories = availableCategories();
    KXThematicCategorySet flat;
    flat.insert(KXThematicCategory::flatColor());
    categories.subtract(flat);
    categories.subtract(KXThematicCategorySet::specialCategories());
    return !categories.isEmpty();
}
