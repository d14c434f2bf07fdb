/*
 * Links a template list to the editor: it holds the list's selection, places the current template
 * on pages, and keeps categories, style sheets and downloads in step with the list. A double click
 * runs from the view through activated and templateSelected to
 * KXTemplateController::changeTemplateByDoubleClick, once wireController has connected them, while
 * the placing slots call that controller directly. Selection changes also go to the base class as
 * jigs for the action rules. Selection from code goes through makeCurrent, be it for a default
 * template, a scroll request or a download, so it raises the same signals as a click.
 */
#include "KXTemplateSelectionController.h"

#include "KXContentCommon.h"
#include "KXDialogController.h"
#include "KXJigStatusRepository.h"
#include "KXModel.h"
#include "KXPageList.h"
#include "KXPhotoFunController.h"
#include "KXTemplateController.h"
#include "KXTemplateFilterAbstract.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateRegistry.h"
#include "KXTemplateRegistryWatcher.h"

#include <QItemSelectionModel>

namespace {
// Holds the same bits as KXTemplateController::COVER_PAGE_TYPES; the two have to change together.
const int COVER_PAGE_TYPES = 0xF03E1;

using KXContentCommon::oneCategory;
}

// The base class is constructed before the members, so model() already returns the new list when
// the selection model is created on it.
KXTemplateSelectionController::KXTemplateSelectionController(const KXJigType& theJigType)
    : KXContentController(new KXTemplateListModel(theJigType), theJigType),
      mySelectionModel(new QItemSelectionModel(model()))
{
    KXTemplateListModel* list = model();
    connect(list, &KXTemplateListModel::availableTemplatesChanged, this,
            &KXTemplateSelectionController::tryToSelectDefaultTemplate);
    // Indexes do not outlive a model reset, so the selection is emptied with it.
    connect(list, &QAbstractItemModel::modelReset, mySelectionModel, &QItemSelectionModel::clearSelection);
    connect(mySelectionModel, &QItemSelectionModel::currentChanged, this,
            &KXTemplateSelectionController::handleCurrentChanged);
    connect(mySelectionModel, &QItemSelectionModel::selectionChanged, this,
            &KXTemplateSelectionController::handleSelectionChanged);
    connect(KXTemplateRegistryWatcher::instance(), &KXTemplateRegistryWatcher::templatesReloaded, this,
            &KXTemplateSelectionController::updateCategories);
    // The registry reports bare templates, so both of its signals pass through here to get an
    // empty configuration before onTemplateLoaded tests them.
    const auto loaded = [this](const KXUnconfiguredTemplate& theTemplate) {
        onTemplateLoaded(KXConfiguredTemplate(theTemplate, KXTemplateConfiguration()));
    };
    connect(KXTemplateRegistry::instance(), &KXTemplateRegistry::insertNewTemplate, this, loaded);
    connect(KXTemplateRegistry::instance(), &KXTemplateRegistry::tryToInsertOldTemplate, this, loaded);
}

KXTemplateSelectionController::~KXTemplateSelectionController()
{
    // Created without a parent, so it is deleted here, before the base class destructor runs.
    delete mySelectionModel;
}

KXTemplateListModel* KXTemplateSelectionController::model() const
{
    // The cast holds because the constructor gives the base class a KXTemplateListModel.
    return static_cast<KXTemplateListModel*>(KXContentController::model());
}

KXConfiguredTemplate KXTemplateSelectionController::currentTemplate() const
{
    if (!mySelectionModel)
        return KXConfiguredTemplate::null();
    return model()->photoFunTemplate(mySelectionModel->currentIndex());
}

KXTemplateList KXTemplateSelectionController::selectedTemplates() const
{
    return model()->selectedTemplates(mySelectionModel->selectedIndexes());
}

KXTemplateList KXTemplateSelectionController::getTemplates(const KXTemplateFilterAbstract* theFilter) const
{
    return KXTemplateRegistry::instance()->getTemplates(theFilter).toConfiguredList(KXTemplateConfiguration());
}

QStringList KXTemplateSelectionController::frameConstructionPriceClasses() const
{
    KXPhotoFunController* editor = KXPhotoFunController::exists() ? KXPhotoFunController::instance() : nullptr;
    // No editor or no open product gives an empty list.
    if (!editor || !editor->model())
        return QStringList();
    return KXPageList(editor->visiblePages()).frameConstructionPriceClasses();
}

// ------------------------------------------------------------------ editor

void KXTemplateSelectionController::wireController(KXPhotoFunController* theController, const char* theSlot)
{
    // The base class is wired first and is also told of a null controller; the connections below
    // need a real one.
    KXContentController::wireController(theController, theSlot);
    if (!theController)
        return;
    if (KXTemplateController* templates = theController->templateController())
        connect(this, &KXTemplateSelectionController::templateSelected, templates,
                &KXTemplateController::changeTemplateByDoubleClick);
    if (theSlot && theController->dialogController()) {
        // The one slot the editor names is the dialog controller's switch of
        // the calendar's template group; connected by its function.
        KXDialogController* dialogs = theController->dialogController();
        // The leading 1 is what Qt's SLOT() macro puts before a signature. A name that differs in
        // any character is not connected here.
        if (QByteArray(theSlot) == QByteArrayLiteral("1selectDifferentTemplateCategoryGroupForCalendar()"))
            connect(this, &KXTemplateSelectionController::selectDifferentTemplateCategoryGroup, dialogs,
                    [dialogs] { dialogs->selectDifferentTemplateCategoryGroupForCalendar(); });
    }
    connect(theController, &KXPhotoFunController::photoFunModelChanged, this, [this] {
        // Storing an empty template forgets the last download, so a category update in the new
        // product does not jump back to it.
        remmeberLastDownloadedTemplate(KXConfiguredTemplate(KXUnconfiguredTemplate(), KXTemplateConfiguration()));
    });
}

void KXTemplateSelectionController::connectView(KXTemplateListView* theView)
{
    theView->setTemplateModel(model(), mySelectionModel);
    // Set once by hand, because the signal connected below only reports later changes.
    theView->setPreferedIconSize(preferedIconSize());
    connect(theView, &QAbstractItemView::doubleClicked, this, &KXTemplateSelectionController::activated);
    connect(this, &KXContentController::preferedIconSizeChanged, theView, &KXTemplateListView::setPreferedIconSize);
    connectLastListElementPositionListener(theView);
}

KXTemplateController* KXTemplateSelectionController::templateController() const
{
    // Null while there is no editor, which is why each placing slot tests the result.
    return KXPhotoFunController::exists() ? KXPhotoFunController::instance()->templateController() : nullptr;
}

// ------------------------------------------------------------------ selection

void KXTemplateSelectionController::activated(const QModelIndex& theIndex)
{
    emit templateSelected(model()->photoFunTemplate(theIndex));
}

void KXTemplateSelectionController::handleCurrentChanged(const QModelIndex& theCurrentIndex, const QModelIndex&)
{
    emit currentChanged(model()->photoFunTemplate(theCurrentIndex));
    updateSelectionOfBase();
}

// theSelected holds only what was newly selected, not the whole selection. Going from A to B
// reports B, while a change that only deselects reports the null template.
void KXTemplateSelectionController::handleSelectionChanged(const QItemSelection& theSelected, const QItemSelection&)
{
    const QModelIndexList indexes = theSelected.indexes();
    // Done before the signals, so a listener that asks the base class already finds the new
    // selection.
    updateSelectionOfBase();
    emit somethingSelected(hasCurrentJig());
    emit selectedChanged(indexes.isEmpty() ? KXConfiguredTemplate::null() : model()->photoFunTemplate(indexes.first()));
}

// The action rules read the selection as jigs: the current template first.
void KXTemplateSelectionController::updateSelectionOfBase()
{
    QList<Jig> jigs;
    KXTemplateList templates = selectedTemplates();
    const KXConfiguredTemplate current = currentTemplate();
    // Removing before prepending avoids a duplicate and brings in a current template that is not
    // selected. With A, B and C selected and C current, the order becomes C, A, B.
    if (current.isValid()) {
        templates.removeAll(current);
        templates.prepend(current);
    }
    for (const KXConfiguredTemplate& each : qAsConst(templates)) {
        const KXJigKey key(each.designElementID());
        jigs << Jig{each.designElementID().toString(), KXJigStatusRepository::instance()->status(key) == KXJigStatus(2),
                    false};
    }
    storeSelection(jigs);
}

// Leaves exactly the given item selected and current. An invalid index clears both, so callers
// that want to keep the old selection must test the index first.
void KXTemplateSelectionController::makeCurrent(const QModelIndex& theIndex)
{
    mySelectionModel->setCurrentIndex(theIndex, QItemSelectionModel::ClearAndSelect);
}

void KXTemplateSelectionController::setSelectedTemplate(const KXUnconfiguredTemplate& theTemplate)
{
    makeCurrent(model()->indexOfDesignElementID(theTemplate.designElementID()));
}

void KXTemplateSelectionController::setDefaultTemplate(const KXConfiguredTemplate& theTemplate)
{
    // Only remembered here; the selection waits until the model next reports its available
    // templates.
    myDefaultTemplate = theTemplate;
}

// A default that is not yet among the reported templates stays pending for the next report. The
// match is by design element ID, so the configuration plays no part in it.
void KXTemplateSelectionController::tryToSelectDefaultTemplate(const KXTemplateList& theAvailableTemplates)
{
    if (!myDefaultTemplate.isValid())
        return;
    bool shown = false;
    for (const KXConfiguredTemplate& each : theAvailableTemplates)
        shown = shown || each.designElementID() == myDefaultTemplate.designElementID();
    if (!shown)
        return;
    makeCurrent(model()->indexOfTemplate(myDefaultTemplate));
    // Used up after one success, so later reports do not override what the user has picked since.
    myDefaultTemplate = KXConfiguredTemplate::null();
}

// ------------------------------------------------------------------ placing

void KXTemplateSelectionController::setTemplateOnLeftPages()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplateOnAllPages(currentTemplate(), 3);
}

void KXTemplateSelectionController::setTemplateOnRightPages()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplateOnAllPages(currentTemplate(), 4);
}

void KXTemplateSelectionController::setTemplateOnTopPages()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplateOnAllPages(currentTemplate(), 5);
}

void KXTemplateSelectionController::setTemplateOnBottomPages()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplateOnAllPages(currentTemplate(), 6);
}

void KXTemplateSelectionController::setTemplateOnBothPages()
{
    const KXConfiguredTemplate current = currentTemplate();
    KXTemplateController* templates = templateController();
    if (!current.isValid() || !templates)
        return;
    // Any cover bit in the list's page type selects the cover strategy 9; all other lists use 8.
    templates->setTemplateOnAllPages(current, (model()->pageType() & COVER_PAGE_TYPES) ? 9 : 8);
}

void KXTemplateSelectionController::setTemplateOnAllPages()
{
    const KXConfiguredTemplate current = currentTemplate();
    KXTemplateController* templates = templateController();
    if (!current.isValid() || !templates)
        return;
    const KXArticle product = article();
    int strategy = product.useTwoStoryBoards() ? 10 : 2;
    // A card bundle overrides both values above: cards with a following bundle template get 7,
    // while a single card template keeps 2, or 10 with two storyboards.
    if (product.hasArticleClass(KXArticleClass(8)) && current.hasNextBundleTemplate())
        strategy = 7;
    templates->setTemplateOnAllPages(current, strategy);
}

void KXTemplateSelectionController::setTemplateOnLeftPage()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplatesOnPage(1, KXTemplateList() << currentTemplate());
}

void KXTemplateSelectionController::setTemplateOnRightPage()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplatesOnPage(2, KXTemplateList() << currentTemplate());
}

void KXTemplateSelectionController::setTemplateOnTopPage()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplatesOnPage(16, KXTemplateList() << currentTemplate());
}

void KXTemplateSelectionController::setTemplateOnBottomPage()
{
    if (KXTemplateController* templates = templateController())
        templates->setTemplatesOnPage(32, KXTemplateList() << currentTemplate());
}

// ------------------------------------------------------------------ categories and sheets

void KXTemplateSelectionController::setCategorySelectedByUser(const KXThematicCategory& category)
{
    const KXThematicCategorySet only = oneCategory(category);
    // Choosing the category that is already set, or one that is not on offer, ends here, so
    // categoryChanged is sent only for a real change.
    if (only == selectedCategories() || !availableCategories().contains(category))
        return;
    setSelectedCategories(only);
    emit categoryChanged(category);
}

KXThematicCategorySet KXTemplateSelectionController::availableCategoriesInternal() const
{
    std::unique_ptr<KXContentFilterAbstract> filter(createFilterForAvailableCategories());
    KXTemplateList templates;
    // No filter means all templates count. A filter that is not a template filter leaves the list
    // empty, and so yields no categories.
    if (!filter)
        templates = getTemplates(nullptr);
    else if (const auto* templateFilter = dynamic_cast<const KXTemplateFilterAbstract*>(filter.get()))
        templates = getTemplates(templateFilter);
    return templates.unitedCategories();
}

void KXTemplateSelectionController::updateCategoriesNow()
{
    // The base class refreshes the categories first. The boxes then get their new choices, and the
    // jump comes last so that it works on the refreshed list.
    KXContentController::updateCategoriesNow();
    emit availableNumberOfImageAreasChanged(availableNumberOfImageAreas(), defaultNumberOfImageAreas());
    emit availableCssSheetsChanged(availableCssSheets(), defaultCssSheetCategory());
    jumpToRecentlyDownloadedTemplate();
}

void KXTemplateSelectionController::setSelectedCssSheet(const KXThematicCategorySet& theSheets)
{
    // An empty set keeps the previous sheet, and of several sheets only the first counts.
    if (theSheets.isEmpty())
        return;
    myCssTitle = theSheets.first().internalName();
    updateCssSheetInModel();
}

bool KXTemplateSelectionController::updateCssSheetInModel()
{
    return model()->setCssSheetByTitle(myCssTitle);
}

// ------------------------------------------------------------------ scrolling

void KXTemplateSelectionController::scrollToTemplate(const KXConfiguredTemplate& theTemplate, const QString& theCssTitle)
{
    if (!theTemplate.isValid())
        return;
    KXConfiguredTemplate copy = theTemplate;
    copy.setConfiguration(KXTemplateConfiguration(theCssTitle));
    // Makes the filter changes below take effect at once, since the index is looked up right after
    // them. The old setting is restored at the end, so a return added in between would have to
    // restore it too.
    const bool previous = setUpdateAllImmediately(true);
    const KXThematicCategory category =
        copy.thematicCategories(1).preferredCategory(copy.multiColorConfig().isValid());
    adjustFilterTo(copy, theCssTitle, category);
    model()->update();
    const QModelIndex index = model()->indexOfTemplate(copy);
    // A template that is still not listed leaves the selection as it was; an invalid index passed
    // to makeCurrent would clear it.
    if (index.isValid() && index.row() >= 0 && index.column() >= 0 && index.model())
        makeCurrent(index);
    setUpdateAllImmediately(previous);
}

void KXTemplateSelectionController::adjustFilterTo(const KXConfiguredTemplate& theTemplate, const QString& theCssTitle,
                                                   const KXThematicCategory& theCategory)
{
    // Without a thematic category there is nothing to filter by, so the filters stay untouched.
    if (!theTemplate.isValid() || theTemplate.thematicCategories(1).isEmpty())
        return;
    const KXThematicCategory category =
        theCategory.isEmpty() ? theTemplate.thematicCategories(1).preferredCategory(true) : theCategory;
    // Has to come first, because it sends out the default style sheet and number of image areas.
    // Run later, it would undo the sheet and sub filter set for this template.
    updateCategoriesNow();
    if (!theCssTitle.isEmpty())
        emit changeToCssSheet(KXThematicCategory(theCssTitle, QString()));
    setSelectedCategories(oneCategory(category));
    adjustSubFilterTo(theTemplate);
    emit categoryChanged(category);
}

// ------------------------------------------------------------------ downloads

void KXTemplateSelectionController::onTemplateLoaded(const KXConfiguredTemplate& theTemplate)
{
    // Every controller hears of every loaded template, so the jig type decides whose it is. Hidden
    // templates and those without a valid ID are not remembered.
    if (theTemplate.isVisibleInList() && theTemplate.isJigType(jigType()) && theTemplate.designElementID().isValid())
        remmeberLastDownloadedTemplate(theTemplate);
}

void KXTemplateSelectionController::jumpToRecentlyDownloadedTemplate()
{
    // A template newly added to the registry takes precedence over the remembered one. Its
    // category is announced before it is selected, and it is then remembered for later updates.
    const KXUnconfiguredTemplate added = KXTemplateRegistry::instance()->consumeLastAddedTemplate(jigType());
    const KXConfiguredTemplate configured(added, KXTemplateConfiguration());
    if (configured.isValid()) {
        emit categoryChanged(configured.thematicCategories(1).preferredCategory(true));
        setSelectedTemplate(added);
        remmeberLastDownloadedTemplate(configured);
        return;
    }
    // With nothing new, the remembered template is selected again on each category update until
    // another replaces it or the product changes.
    const KXConfiguredTemplate last = lastDownloadedTemplate();
    if (last.isValid() && last.designElementID().isValid())
        makeCurrent(model()->indexOfTemplate(last));
}
