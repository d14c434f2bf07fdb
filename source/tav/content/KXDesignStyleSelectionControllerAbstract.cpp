/*
 * Joins a list of styles to its selection and turns what happens there into signals for others to
 * act on. A change of selection is stored as jigs in the base class, while a change of the current
 * row moves the check mark and announces the current jig. Styles travel from index to receiver by
 * value, and ids are resolved through the style registry when they are needed. A newly added style
 * takes a longer path: the category update fetches it, notes it if it lacks elements, then jumps
 * to it.
 */
#include "KXDesignStyleSelectionControllerAbstract.h"

#include "KXContentFilterParameter.h"
#include "KXDesignStyleDisplayingFilter.h"
#include "KXDesignStyleListModelAbstract.h"
#include "KXDesignStylePreviewSaver.h"
#include "KXDesignStyleRegistry.h"
#include "KXDlpItemsPreviewPopUp.h"
#include "KXJigStatusRepository.h"
#include "KXLogger.h"
#include "KXMainWindowHandle.h"
#include "KXAutoBookController.h"
#include "KXPhotoFunController.h"

#include <QDebug>
#include <QItemSelectionModel>
#include <QMimeData>

#include <memory>

KXDesignStyleSelectionControllerAbstract::KXDesignStyleSelectionControllerAbstract(
    KXDesignStyleListModelAbstract* theModel, const KXJigType& theJigType)
    : KXContentController(theModel, theJigType), mySelectionModel(new QItemSelectionModel(theModel, this))
{
    // A reset makes all indexes stale, so both the selection and the jigs stored from it have to
    // go.
    connect(theModel, &QAbstractItemModel::modelReset, mySelectionModel, &QItemSelectionModel::clearSelection);
    // The selection model forgets its rows without a word on a reset.
    connect(theModel, &QAbstractItemModel::modelReset, this, [this] { storeSelection({}); });
    connect(mySelectionModel, &QItemSelectionModel::currentChanged, this,
            &KXDesignStyleSelectionControllerAbstract::handleCurrentChanged);
    connect(mySelectionModel, &QItemSelectionModel::selectionChanged, this,
            &KXDesignStyleSelectionControllerAbstract::handleSelectionChanged);
    connect(KXDesignStyleRegistry::instance(), &KXDesignStyleRegistry::reloaded, this,
            &KXDesignStyleSelectionControllerAbstract::updateCategories);
    // Queued, so the thumbnails are handled from the event loop, after the code that announced the
    // closed dialog has returned.
    connect(this, &KXContentController::onDlpDialogFinished, this,
            &KXDesignStyleSelectionControllerAbstract::invalidateThumbnailsOfUncompleteStyles, Qt::QueuedConnection);
    connect(this, &KXDesignStyleSelectionControllerAbstract::storeLastApplied, theModel,
            &KXDesignStyleListModelAbstract::storeLastApplied);
}

KXDesignStyleListModelAbstract* KXDesignStyleSelectionControllerAbstract::listModel() const
{
    return qobject_cast<KXDesignStyleListModelAbstract*>(model());
}

// Falls back to a square icon when the model is not a style list.
double KXDesignStyleSelectionControllerAbstract::preferedIconRatio() const
{
    return listModel() ? listModel()->preferedIconRatio() : 1.0;
}

// Reads the current index, not the selected rows, so the two can differ, for instance after the
// selection alone was cleared.
KXDesignStyle KXDesignStyleSelectionControllerAbstract::selectedStyle() const
{
    if (!mySelectionModel || !listModel())
        return KXDesignStyle();
    return listModel()->designStyleAt(mySelectionModel->currentIndex());
}

KXDesignStyleList KXDesignStyleSelectionControllerAbstract::selectedStyles() const
{
    KXDesignStyleList styles;
    for (const QModelIndex& index : mySelectionModel->selectedIndexes()) {
        // Rows for which the model has no valid style are dropped, so the result can be shorter
        // than the selection.
        const KXDesignStyle style = listModel()->designStyleAt(index);
        if (style.isValid())
            styles << style;
    }
    return styles;
}

// Gives one jig per style in the same order. The second field is true just when the repository
// reports status 2 for the style's key.
QList<KXContentController::Jig> KXDesignStyleSelectionControllerAbstract::jigsOf(const KXDesignStyleList& theStyles) const
{
    QList<Jig> jigs;
    for (const KXDesignStyle& style : theStyles) {
        const KXJigKey key(style.designElementID());
        jigs << Jig{style.designElementID().toString(),
                    KXJigStatusRepository::instance()->status(key) == KXJigStatus(2), true};
    }
    return jigs;
}

KXContentController::Jig KXDesignStyleSelectionControllerAbstract::currentJig() const
{
    const KXDesignStyle current = selectedStyle();
    // The list passed in holds one style, so first() is never called on an empty result.
    return current.isValid() ? jigsOf({current}).first() : KXContentController::currentJig();
}

QList<KXContentController::Jig> KXDesignStyleSelectionControllerAbstract::selectedJigs() const
{
    // The base is asked only when nothing is selected; a selection without valid styles yields an
    // empty list instead.
    if (mySelectionModel->hasSelection())
        return jigsOf(selectedStyles());
    return KXContentController::selectedJigs();
}

KXDesignStyle KXDesignStyleSelectionControllerAbstract::fromModelIndex(const QModelIndex& theIndex) const
{
    if (!listModel() || !theIndex.isValid())
        return KXDesignStyle();
    // mimeData() hands its object to the caller and may return null, hence the owning pointer and
    // the test below.
    std::unique_ptr<QMimeData> mime(listModel()->mimeData({theIndex}));
    return mime ? KXDesignStyleList::firstStyleIn(mime.get()) : KXDesignStyle();
}

bool KXDesignStyleSelectionControllerAbstract::weAreShowingTheRecycleBin() const
{
    // True as soon as the bin is among the chosen categories, even beside others.
    return selectedCategories().contains(KXThematicCategory::recycleBin());
}

// Ignores the two deltas and stores the whole selection anew, so the stored jigs cannot drift from
// the view's rows.
void KXDesignStyleSelectionControllerAbstract::handleSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    storeSelection(jigsOf(selectedStyles()));
    emit pleaseCheckActions();
}

void KXDesignStyleSelectionControllerAbstract::handleCurrentChanged(const QModelIndex& current,
                                                                    const QModelIndex& previous)
{
    // The check state follows the current index: set on the new row, then taken from the old one,
    // before anyone hears of the change.
    listModel()->setData(current, true, KXDesignStyleListModelAbstract::CHECK_STATE_ROLE);
    listModel()->setData(previous, false, KXDesignStyleListModelAbstract::CHECK_STATE_ROLE);
    emit currentChanged(currentJig());
    emit pleaseCheckActions();
}

void KXDesignStyleSelectionControllerAbstract::checkSelection()
{
    emit somethingSelected(mySelectionModel->hasSelection());
}

// Announces the style with the list's spot color; an index without a valid style announces
// nothing.
void KXDesignStyleSelectionControllerAbstract::activateItem(const QModelIndex& theIndex)
{
    const KXDesignStyle style = fromModelIndex(theIndex);
    if (style.isValid())
        emit styleActivated(style, listModel()->selectedSpotColor());
}

void KXDesignStyleSelectionControllerAbstract::applyStylePartially()
{
    emit pleaseApplyStylePartially(selectedStyle(), listModel()->selectedSpotColor());
}

void KXDesignStyleSelectionControllerAbstract::onOpenContent(const QModelIndex& theModelIndex)
{
    const KXDesignStyle style = fromModelIndex(theModelIndex);
    if (style.isValid())
        emit showBookTemplatePages(style);
}

void KXDesignStyleSelectionControllerAbstract::saveStylePreviews()
{
    KXDesignStylePreviewSaver().save(selectedStyles());
}

// Selects the style alone, dropping other selected rows. A style the list does not hold at the
// moment changes nothing.
void KXDesignStyleSelectionControllerAbstract::makeCurrent(const KXDesignStyle& theStyle)
{
    const QModelIndex index = listModel()->modelIndex(theStyle);
    if (index.isValid())
        mySelectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// Stays within the rows now listed; jumpTo() is the one that changes the category to bring a style
// into view.
void KXDesignStyleSelectionControllerAbstract::scrollTo(const KXDesignStyle& theStyle)
{
    if (theStyle.isValid())
        makeCurrent(theStyle);
}

void KXDesignStyleSelectionControllerAbstract::scrollTo(const KXDesignElementID& theStyleId)
{
    scrollTo(KXDesignStyleRegistry::instance()->findStyleByDesignElementId(theStyleId));
}

void KXDesignStyleSelectionControllerAbstract::jumpTo(const KXDesignStyle& theStyle)
{
    if (!theStyle.isValid())
        return;
    // Updates must run at once here, because the row is looked up a few lines below. The former
    // setting is kept and put back at the end.
    const bool before = setUpdateAllImmediately(true);
    // A style without keywords skips the category change and is looked for under the present one.
    const QList<KXThematicCategory> keywords = theStyle.thematicCategories(1);
    if (!keywords.isEmpty())
        emit userChangedCategory(keywords.first());
    // Has to come before makeCurrent(), which finds only styles already in the list.
    updateAllNow();
    makeCurrent(theStyle);
    setUpdateAllImmediately(before);
}

void KXDesignStyleSelectionControllerAbstract::jumpTo(const KXDesignElementID& theStyleId)
{
    jumpTo(KXDesignStyleRegistry::instance()->findStyleByDesignElementId(theStyleId));
}

void KXDesignStyleSelectionControllerAbstract::setCategorySelectedByUser(const KXThematicCategory& theCategory)
{
    const KXThematicCategorySet chosen{theCategory};
    // Choosing the category that is already the sole choice stops here, so it is not announced
    // again. With A and B chosen, picking A still goes on and narrows the choice to A.
    if (selectedCategories().toList() == chosen.toList())
        return;
    // The list learns the preselected spot color before the category that depends on it is chosen.
    if (theCategory == KXThematicCategory::fitsToSpotColor())
        listModel()->onSpotColorChanged(KXPhotoFunController::instance()->autoBookController()->preselectedSpotColor());
    // A category this pane does not offer leaves its choice as it was and is not announced.
    if (availableCategories().contains(theCategory)) {
        setSelectedCategories(chosen);
        emit categoryChanged(theCategory);
    }
}

// Narrows the base's parameters to the given ids. Whether the assistant runs is read once, when
// the filter is made.
KXContentFilterAbstract* KXDesignStyleSelectionControllerAbstract::createFilter(
    const KXCategorization& theCategorization, const KXDesignElementIDSet& theIDs) const
{
    KXContentFilterParameter parameter = createFilterParameter(theCategorization);
    parameter.setAllowedDesignElementIDs(theIDs);
    return new KXDesignStyleDisplayingFilter(parameter, KXPhotoFunController::instance()->isAssistantRunning());
}

void KXDesignStyleSelectionControllerAbstract::updateCategoriesNow()
{
    // The base refreshes the categories first, so that the jump below works on the new ones.
    KXContentController::updateCategoriesNow();
    // Asks with the pane's own jig type, so the design-style pane asks with 2048 and the
    // book-template pane with 4096.
    const KXDesignStyle added = KXDesignStyleRegistry::instance()->consumeLastAddedDesignStyle(jigType());
    // Called before the validity test because an invalid id is simply ignored there.
    storeIdForUncompleteStyle(added.designElementID());
    if (added.isValid()) {
        qDebug().noquote() << QString::fromLatin1(metaObject()->className()) + " - Jump to new DesignStyle "
                                  + added.designElementID().toString();
        jumpTo(added);
    }
}

void KXDesignStyleSelectionControllerAbstract::storeIdForUncompleteStyle(const KXDesignElementID& theStyleId)
{
    if (!theStyleId.isValid())
        return;
    // Judged by the registry's present copy of the style; one with nothing missing is not
    // remembered.
    const KXDesignStyle known = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(theStyleId);
    if (!known.missingDesignElementIDs().isEmpty())
        myUncompleteStyles << theStyleId;
}

void KXDesignStyleSelectionControllerAbstract::invalidateThumbnailsOfUncompleteStyles()
{
    while (!myUncompleteStyles.isEmpty()) {
        // Ids are kept rather than styles, so each style is fetched anew and reflects what has
        // arrived since. Taking the id out first leaves the list empty at the end.
        const KXDesignElementID id = myUncompleteStyles.takeFirst();
        listModel()->invalidateThumbnailAllStyleKeys(KXDesignStyleRegistry::instance()->findStyleByDesignElementId(id));
    }
}

void KXDesignStyleSelectionControllerAbstract::setTrackLastAppliedDesignElement(bool theDoTrackLast)
{
    listModel()->setTrackLastAppliedDesignElement(theDoTrackLast);
    // Switching tracking on or off both pass a default id, replacing the style last stored as
    // applied.
    listModel()->storeLastApplied(KXDesignElementID());
}

void KXDesignStyleSelectionControllerAbstract::onActivateInfoItem(const QModelIndex& modelIndex)
{
    // Kept so that infoStyle() can still name the style after this method has returned.
    myInfoStyle = listModel()->designStyleAt(modelIndex);
    const QString title = QStringLiteral("%1: %2").arg(tr("Design Beispiel"), modelIndex.data(Qt::DisplayRole).toString());
    const QString id = modelIndex.data(KXDesignStyleListModelAbstract::DESIGN_ELEMENT_ID_ROLE).toString();
    // An example shows double pages of the product's proportions.
    const QSizeF page = article().optimumIconSizeSinglePage(300);
    // Height over width of two pages side by side: a page of 200 by 300 gives 300 / 400 = 0.75.
    // Without a width the ratio is 0.5, that of two square pages.
    const double ratio = page.width() > 0 ? page.height() / (2 * page.width()) : 0.5;
    auto* popUp = new KXDlpItemsPreviewPopUp(title, ratio, listModel()->previewCount(modelIndex),
                                             KXMainWindowHandle::mainWindow());
    // Connected before the images are requested below. An update announced during that request is
    // queued and so arrives after the first set, replacing it.
    connect(listModel(), &KXDesignStyleListModelAbstract::popUpPreviewImageListUpdated, popUp,
            &KXDlpItemsPreviewPopUp::setPreviewImages, Qt::QueuedConnection);
    popUp->showPopUp();
    popUp->setPreviewImages(listModel()->previewImages(modelIndex, popUp->bigPreviewSize()));
    KXLogger::instance()->legacyLog(
        QStringLiteral("designExampleDialog ACTION:open DESIGNELEMENTID:%1 NAME:%2").arg(id, title));
    popUp->raise();
    // An answerer that took the example's place leaves nothing to look at.
    if (!popUp->isVisible())
        popUp->deleteLater();
}
