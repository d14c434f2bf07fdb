/*
 * Lists theme contents and works out which style sheets go with them. The available sheets come
 * from a fresh filter over the category group under key 2, whereas the default sheet comes from
 * the first template the model shows, so it depends on the list being filled. Calendars and other
 * articles use different category types, which also decides whether the thematic combo box is
 * visible. A finished download can be activated directly from here.
 */
#include "KXTemplateSelectionControllerThemeContents.h"

#include "KXContentFilterParameter.h"
#include "KXCssSheetTitleIdMap.h"
#include "KXTemplateFilterContent.h"
#include "KXTemplateListModel.h"

#include <QItemSelectionModel>
#include <memory>

namespace {
const int CALENDARS = 2;
const int CARDS = 8;
}

KXTemplateSelectionControllerThemeContents::KXTemplateSelectionControllerThemeContents()
    : KXTemplateSelectionController(4)
{
}

double KXTemplateSelectionControllerThemeContents::preferedIconRatio() const
{
    return article().backgroundRatio();
}

// Exactly one of types 1 and 2 is enabled for an article: 2 for calendars, 1 for the rest. Other
// types are off.
bool KXTemplateSelectionControllerThemeContents::filterByCategoryTypeEnabled(int theType) const
{
    const bool calendar = article().hasArticleClass(KXArticleClass(CALENDARS));
    if (theType == 1)
        return !calendar;
    if (theType == 2)
        return calendar;
    return false;
}

void KXTemplateSelectionControllerThemeContents::setArticle(const KXArticle& theArticle)
{
    KXTemplateSelectionController::setArticle(theArticle);
    // The signal carries the inverse: for a calendar type 1 is disabled, so true is sent and the
    // box disappears.
    emit forceThematicCategoryComboBoxInvisible(!filterByCategoryTypeEnabled(1));
}

void KXTemplateSelectionControllerThemeContents::setPageType(int newPageType)
{
    KXTemplateSelectionController::setPageType(newPageType);
}

void KXTemplateSelectionControllerThemeContents::updateAllNow()
{
    // The model gets the style sheet first, so the refresh in the base class already works with
    // it.
    updateCssSheetInModel();
    KXTemplateSelectionController::updateAllNow();
}

KXContentFilterAbstract* KXTemplateSelectionControllerThemeContents::createFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    return new KXTemplateFilterContent(parameter);
}

KXContentFilterAbstract* KXTemplateSelectionControllerThemeContents::createFilterForAvailableCategories() const
{
    std::unique_ptr<KXContentFilterAbstract> filter(createFilter(KXCategorization(), KXDesignElementIDSet()));
    const KXArticle product = article();
    const int naming = product.pageNamingStyle();
    // Cards whose pages are named by their side take the contents of page type 4.
    if (product.hasArticleClass(KXArticleClass(CARDS)) && (pageType() & 4) && (naming & 0x20000) && !(naming & 0x8)) {
        // The cast relies on createFilter() returning a KXTemplateFilterContent. The parameter is
        // copied out because the first filter is deleted on return; a naming value of 0x20008
        // never gets here, since bit 0x8 rules it out.
        auto* content = static_cast<KXTemplateFilterContent*>(filter.get());
        KXContentFilterParameter parameter = content->parameter();
        QMap<qint64, QList<int>> targets;
        targets.insert(product.articleClass().mask(), QList<int>{4});
        parameter.setTargetPageTypesForArticleClass(targets);
        return new KXTemplateFilterContent(parameter);
    }
    return filter.release();
}

KXThematicCategorySet KXTemplateSelectionControllerThemeContents::availableCssSheets() const
{
    // Leaves out the thematic group under key 1, so choosing a theme does not shorten the list of
    // sheets.
    KXCategorization group;
    group.insert(2, selectedCategorization().value(2));
    std::unique_ptr<KXContentFilterAbstract> filter(createFilter(group, KXDesignElementIDSet()));
    const auto* templateFilter = dynamic_cast<const KXTemplateFilterAbstract*>(filter.get());
    return getTemplates(templateFilter).cssSheetCategories();
}

KXThematicCategory KXTemplateSelectionControllerThemeContents::defaultCssSheetCategory() const
{
    const KXTemplateList shown = model()->templates();
    if (shown.isEmpty())
        return KXThematicCategory(QString(), QString());
    const KXConfiguredTemplate& first = shown.first();
    const KXCssSheetTitleIdMap sheets = first.availableCssSheets();
    const QString own = first.configuration().cssSheetTitle();
    // The sheet configured in the template wins only if it is among the available ones; otherwise
    // the map's default is used.
    return KXThematicCategory(sheets.contains(own) ? own : sheets.defaultCssSheet(), QString());
}

void KXTemplateSelectionControllerThemeContents::setDefaultCssSheet()
{
    emit changeToCssSheet(defaultCssSheetCategory());
}

void KXTemplateSelectionControllerThemeContents::activateLastDownloaded()
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // An existing selection takes precedence over the last download.
    if (!selected.isEmpty()) {
        activated(selected.first());
        return;
    }
    const KXConfiguredTemplate last = lastDownloadedTemplate();
    if (!last.isValid() || !last.isVisibleInList())
        return;
    QModelIndex index = model()->indexOfTemplate(last);
    // The exact template may not be in the list, so any entry with the same design element ID will
    // do.
    if (!index.isValid())
        index = model()->indexOfDesignElementID(last.designElementID());
    if (!index.isValid())
        return;
    // Made current before activation so that the selection matches the template being activated.
    makeCurrent(index);
    activated(index);
}
