/*
 * Ties a list of decorations to the editor. Chosen categories go into the filter, the view's
 * selection is turned into jigs for the action rules, and the article and the shown scene limit
 * which categories and spot colours are offered. The category setters call the base class first
 * and then refresh what depends on the choice. A view is attached through connectView(); until
 * then there is no selection, and queries answer with empty or null values. To show one particular
 * decoration, its categories are opened before it is selected.
 */
#include "KXDecorationSelectionController.h"

#include "KXActionStateController.h"
#include "KXContentCommon.h"
#include "KXContentFilterParameter.h"
#include "KXDecorationFilterAbstract.h"
#include "KXDecorationListModel.h"
#include "KXDecorationListView.h"
#include "KXDecorationRegistry.h"
#include "KXFotoExplorerWidget.h"
#include "KXJigStatusRepository.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

#include <QItemSelectionModel>

namespace {
// The jig type the registry gives its passepartout pane. selectDecoration() sets a primary
// category for this type only.
const int MASKS_JIG = 16;

using KXContentCommon::oneCategory;

} // namespace

KXDecorationSelectionController::KXDecorationSelectionController(const KXJigType& jig)
    : KXContentController(new KXDecorationListModel(jig), jig)
{
    // A reloaded registry may hold other decorations, so the categories on offer have to be worked
    // out again.
    connect(KXDecorationRegistry::instance(), &KXXMLBasedRegistry::reloaded, this,
            &KXDecorationSelectionController::updateCategories);
}

KXDecorationListModel* KXDecorationSelectionController::model() const
{
    // Hides the base's model(), which is not virtual: through a KXContentController pointer a
    // caller gets the base type. The cast fits because the constructor passes in a
    // KXDecorationListModel.
    return qobject_cast<KXDecorationListModel*>(KXContentController::model());
}

int KXDecorationSelectionController::mirrorRule() const
{
    return model() ? model()->mirrorRule() : 0;
}

QItemSelectionModel* KXDecorationSelectionController::selectionModel() const
{
    // Null as long as no view is set, so each caller checks it.
    return myListView ? myListView->selectionModel() : nullptr;
}

void KXDecorationSelectionController::setListView(KXDecorationListView* theView)
{
    myListView = theView;
}

KXDecorationListView* KXDecorationSelectionController::listView() const
{
    return myListView;
}

void KXDecorationSelectionController::connectView(KXDecorationListView* theView)
{
    // Must come before the connection below: a Qt view gets a new selection model when its model
    // is set, and a connection made earlier would listen to the old one.
    theView->setDecorationModel(model());
    setListView(theView);
    theView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(theView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KXDecorationSelectionController::checkSelection);
    connectLastListElementPositionListener(theView);
    // The list shows its decorations before the editor has a product.
    if (!model()->filter())
        updateFilter();
}

// ------------------------------------------------------------------ selection

void KXDecorationSelectionController::checkSelection()
{
    const QItemSelectionModel* selection = selectionModel();
    QList<Jig> jigs;
    if (selection && model()) {
        KXAbstractDecorationList decorations = model()->decorationsAt(selection->selectedIndexes());
        // The base takes the first stored jig as the current one, so the current decoration moves
        // to the front. With A, B, C selected and B current the result is B, A, C. A current
        // decoration that isn't selected is not added, as removeAll then finds nothing.
        if (KXAbstractDecoration* current = currentDecoration(); current && decorations.removeAll(current) > 0)
            decorations.prepend(current);
        for (const KXAbstractDecoration* decoration : decorations)
            jigs << jigOf(decoration);
    }
    // Stored before the signal, so a listener that asks for the selected jigs gets the new ones.
    // Without a view the list is empty.
    storeSelection(jigs);
    emit somethingSelected(selection && selection->hasSelection());
}

KXAbstractDecorationList KXDecorationSelectionController::selectedDecorations() const
{
    const QItemSelectionModel* selection = selectionModel();
    if (!selection || !model())
        return {};
    // Takes one index per selected row, so a decoration isn't listed once per column. Unlike
    // checkSelection(), it doesn't move the current decoration to the front.
    return model()->decorationsAt(selection->selectedRows(0));
}

KXContentController::Jig KXDecorationSelectionController::jigOf(const KXAbstractDecoration* theDecoration)
{
    // Needs a decoration that is not null. The favourite flag is looked up at this moment, so a
    // stored jig keeps the old flag until the selection is stored again.
    const KXJigKey key(theDecoration->designElementID());
    return Jig{theDecoration->designElementID().toString(),
               KXJigStatusRepository::instance()->status(key) == KXJigStatus(2), false};
}

KXAbstractDecoration* KXDecorationSelectionController::currentDecoration() const
{
    const QItemSelectionModel* selection = selectionModel();
    // Qt keeps the current index apart from the selection, so this can be a decoration that is not
    // selected.
    return selection && model() ? model()->decorationAt(selection->currentIndex()) : nullptr;
}

KXContentController::Jig KXDecorationSelectionController::currentJig() const
{
    // Asks the view instead of the stored list, which gives the present favourite state and also
    // covers a current element outside the selection.
    const KXAbstractDecoration* current = currentDecoration();
    return current ? jigOf(current) : Jig();
}

bool KXDecorationSelectionController::weAreShowingTheRecycleBin() const
{
    const KXThematicCategorySet categories = selectedCategories();
    // A set that also contains the category for everything shows more than the bin, so it doesn't
    // count.
    return categories.contains(KXThematicCategory::recycleBin()) && !categories.containsCategoryAll();
}

// ------------------------------------------------------------------ categories

void KXDecorationSelectionController::setCategorySelectedByUser(const KXThematicCategory& theCategory)
{
    const KXThematicCategorySet chosen = oneCategory(theCategory);
    // Picks arrive from all panes, this one included. One already set, or one this pane has
    // nothing for, leaves the selection as it is.
    if (chosen == selectedCategories() || !availableCategories().contains(theCategory))
        return;
    setSelectedCategories(chosen);
    // Lets the category box follow a pick that was made in another pane.
    emit categoryChanged(theCategory);
}

void KXDecorationSelectionController::setSelectedCategories(const KXThematicCategorySet& theCategories)
{
    KXContentController::setSelectedCategories(theCategories);
    // The spot colours on offer are computed from the selected categories, so they must be
    // refreshed after the base has taken the new ones.
    updateSpotColorCategories();
}

void KXDecorationSelectionController::setPrimaryCategories(const KXThematicCategorySet& theCategories)
{
    KXContentController::setPrimaryCategories(theCategories);
    updateSpotColorCategories();
    emit pleaseCheckActions();
}

void KXDecorationSelectionController::setSelectedSpotColorCategories(const KXThematicCategorySet& theCategories)
{
    KXContentController::setSelectedSpotColorCategories(theCategories);
    KXPhotoFunController* photoFun = KXPhotoFunController::exists() ? KXPhotoFunController::instance() : nullptr;
    const bool applicable = photoFun && photoFun->actionStateController() &&
                            photoFun->actionStateController()->spotColorApplicable();
    // Without an editor controller, or when a spot colour can't be applied at present, the model
    // gets an empty list and so offers no colours.
    model()->setPossibleSpotColors(applicable ? photoFun->article().availableSpotColors() : QList<KXSpotColor>());
    emit pleaseCheckActions();
}

void KXDecorationSelectionController::setArticle(const KXArticle& theArticle)
{
    KXContentController::setArticle(theArticle);
    model()->setPossibleSpotColors(theArticle.availableSpotColors());
}

void KXDecorationSelectionController::setPrimaryCategoryToAll()
{
    setPrimaryCategories(oneCategory(KXThematicCategory::categoryAll()));
    // setPrimaryCategories() tells only the actions, so the box needs this signal to follow.
    emit primaryCategoryChanged(KXThematicCategory::categoryAll());
}

void KXDecorationSelectionController::setMirrorX(bool on)
{
    model()->setMirrorX(on);
}

void KXDecorationSelectionController::setMirrorY(bool on)
{
    model()->setMirrorY(on);
}

bool KXDecorationSelectionController::isOnSpotColorOnlyScene() const
{
    const KXScene* scene = currentScene();
    // No scene counts as an ordinary one.
    return scene && scene->isSpotColorOnly();
}

KXThematicCategorySet KXDecorationSelectionController::availableCategoriesInternal() const
{
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    KXCategorization categorization;
    KXThematicCategorySet base;
    // On a scene for spot colours only, the search starts from the known spot colour categories
    // without emboss and is limited to linnenCapable decorations. Elsewhere it starts from all
    // categories of the registry.
    if (isOnSpotColorOnlyScene()) {
        base = KXThematicCategorySet::allKnownSpotColorCategoriesSet();
        base.remove(KXThematicCategory::emboss());
        categorization.insert(KXCategoryType::Restriction, oneCategory(KXThematicCategory::linnenCapable()));
    } else {
        base = registry->allCategories();
    }
    categorization.insert(KXCategoryType::Thematic, base);
    categorization.insert(KXCategoryType::Primary, model()->primaryCategories());
    // The result is gathered from the decorations that pass the filter, so a category that none of
    // them carries is not offered.
    const KXThematicCategorySet united = registry->decorations().filter(jigType(), categorization).unitedCategories();
    // If the pane has spot colour categories to offer, the set goes out whole; otherwise they are
    // taken out of a copy.
    if (!availableSpotColorCategories().isEmpty())
        return united;
    KXThematicCategorySet withoutSpotColors = united;
    return withoutSpotColors.subtract(KXThematicCategorySet::allKnownSpotColorCategoriesSet());
}

KXThematicCategorySet KXDecorationSelectionController::availableSpotColorCategoriesInternal() const
{
    KXCategorization categorization;
    // Only the thematic and primary choices count here. Leaving out the chosen spot colour keeps
    // the other colours on offer after one is picked.
    categorization.insert(KXCategoryType::Thematic, model()->selectedCategories());
    categorization.insert(KXCategoryType::Primary, model()->primaryCategories());
    return KXDecorationRegistry::instance()->decorations().filter(jigType(), categorization).unitedCategories();
}

KXContentFilterAbstract* KXDecorationSelectionController::createFilter(const KXCategorization& theCategorization,
                                                                       const KXDesignElementIDSet& theIDs) const
{
    KXCategorization categorization = theCategorization;
    // The same restriction as in availableCategoriesInternal(); without it the list could show
    // decorations that the offered categories were not gathered from.
    if (isOnSpotColorOnlyScene())
        categorization.insert(KXCategoryType::Restriction, oneCategory(KXThematicCategory::linnenCapable()));
    KXContentFilterParameter parameter = createFilterParameter(categorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    // The caller receives a new filter; it is passed on to the list model, which takes it.
    return new KXDecorationFilterAbstract(parameter, jigType());
}

// ------------------------------------------------------------------ showing one decoration

void KXDecorationSelectionController::updateCategoriesNow()
{
    // The categories are refreshed first, so that the one of a newly added decoration can be
    // chosen afterwards.
    KXContentController::updateCategoriesNow();
    const KXAbstractDecoration* added = KXDecorationRegistry::instance()->consumeLastAddedDecoration(jigType());
    if (!added)
        return;
    // Opens the decoration's preferred category even without a view; selectDecoration() does
    // nothing in that case.
    emit categoryChanged(added->effectiveCategories(false).preferredCategory(true));
    selectDecoration(KXConfiguredDecoration(added->designElementID(), KXClipartConfiguration(), false));
}

void KXDecorationSelectionController::selectDecoration(const KXConfiguredDecoration& theDecoration)
{
    // An unknown ID or a missing view ends the call before a category is changed.
    const KXAbstractDecoration* decoration = KXDecorationRegistry::instance()->decoration(theDecoration.designElementID());
    if (!myListView || !decoration)
        return;
    // Makes the changes below take effect at once. With the delayed update the list might still be
    // filtered by the old categories when the decoration is to be selected in it.
    const bool previous = setUpdateAllImmediately(true);
    if (jigType() == MASKS_JIG) {
        const KXThematicCategorySet primaries = decoration->thematicCategories(KXCategoryType::Primary);
        // A mask hidden by the primary filter could not be selected, so its first primary category
        // is opened, or the one for everything if it has none.
        const KXThematicCategory primary = primaries.isEmpty() ? KXThematicCategory::categoryAll() : primaries.first();
        setPrimaryCategories(oneCategory(primary));
        emit primaryCategoryChanged(primary);
    }
    const KXThematicCategorySet categories = decoration->effectiveCategories(false);
    // The filter takes all of the decoration's categories, while the box is told only the
    // preferred one.
    setSelectedCategories(categories);
    emit categoryChanged(categories.preferredCategory(true));
    myListView->selectDecoration(decoration->designElementID(), theDecoration.configuration());
    // Restores the earlier setting instead of false, so a caller that had already switched to
    // immediate updates keeps them.
    setUpdateAllImmediately(previous);
}
