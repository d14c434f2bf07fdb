// The book assistant's controller: starting on a product, building the book from the choices,
// its title and design style, and the unattended proposal.

#include "KXAutoBookController.h"

#include "KXFotoChecker.h"

#include "KXAppearanceConfig.h"
#include "KXAreaType.h"
#include "KXArticleList.h"
#include "KXAutoBookProposalConfig.h"
#include "KXAutoBookRankingController.h"
#include "KXAutoBookSettings.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXDesignStyleRegistry.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXFotoAccess.h"
#include "KXFotoBuilder.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSourceNodeInfo.h"
#include "KXLogger.h"
#include "KXMacro.h"
#include "KXMacroBuildBook.h"
#include "KXMacroCreateHeadline.h"
#include "KXMacroListOfCommands.h"
#include "KXMacroRemoveContent.h"
#include "KXMainWindowHandle.h"
#include "KXOperationMoveContentToOptimumPositions.h"
#include "KXPage.h"
#include "KXPhotoAnalysisCache.h"
#include "KXPhotoAnalysisWait.h"
#include "KXPhotoFunController.h"
#include "KXPrepareExpensiveThings.h"
#include "KXProgressDialogController.h"
#include "KXRequestEditor.h"
#include "KXTextFormatChange.h"
#include "KXThematicCategory.h"
#include "KXUndoCommandPageRemoveArea.h"
#include "KXUndoCommandSetBookTitle.h"
#include "KXUndoCommandSetDesignStyle.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QUrl>
#include <QTimer>
#include <QUndoCommand>

// ---- book building and proposals

namespace {
// Templates of these layers count as design content of a product's pages.
const int DESIGN_CONTENT_LAYERS = 0x2FF;
// Handed to setSortOption() when initProduct() succeeds, so a new start replaces the sort order
// left over from the last book.
const int ASSISTANT_SORT_OPTION = 4;
// The filter works on pages, before repositionFotos() asks them for photo areas. Pages of other
// types keep their photos where the build put them.
const int REPOSITIONED_PAGE_TYPES = 0xF03F9;
// Used to look up both the front cover and the spine in updateBookTitleInBookModel().
const int TITLE_PAGE_TYPES = 0xF03E1;
// Text types of the title on the front cover and on the spine.
const int COVER_TITLE_TEXT = 16;
// Taken for whichever title page does not report page type 1.
const int SPINE_TITLE_TEXT = 32;
// The one add-on that outlives emptying the product.
const qint64 KEPT_ADD_ON_CLASS = qint64(1) << 36;
// Key under which the registry holds the controller of the design styles. buildBook() asks that
// controller for its selected categories.
const int DESIGN_STYLE_JIG = 2048;
// An article without this class is turned away by initProduct() before the open product is
// touched.
const qint64 PHOTO_BOOK_CLASS = 0x1;
}

// Asks whether the content of the open product may go. True means the start may go on, false means
// it has to stop with the product as it is. Without a product, or with empty pages alone, there is
// nothing to lose and no question is put.
bool KXAutoBookController::startAssistentConfirmed() const
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    const KXModel* product = editor->model();
    if (!product || product->hasOnlyEmptyPages())
        return true;
    // Goes into the question as yes and is read again after it, so the answer there decides
    // whether the product is saved.
    bool saveFirst = true;
    if (!KXRequestEditor::instance()->removeContentFromBook(saveFirst))
        return false;
    // A save that fails also stops the start, because initProduct() empties the book right after
    // this returns true.
    return saveFirst ? editor->save() : true;
}

// Works in three stages: refuse or ask, empty the product, then set the assistant's model, the
// settings and the screens back to a fresh start. Each false comes before the first change to the
// product, so a caller can simply carry on with the old book. The unnamed int has no influence.
bool KXAutoBookController::initProduct(const KXArticle& article, int, const KXDesignElementID& style)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    // The assistant makes photo books only, and a second start would throw its proposal away.
    if (!product || isAssistantRunning() || !article.hasArticleClass(KXArticleClass(PHOTO_BOOK_CLASS)))
        return false;
    if (!startAssistentConfirmed())
        return false;
    // Must be read before resetBook(), which resets the product. The member is kept after the
    // start as well: buildBook() and setDesignStyle() fall back on it when a style or a call
    // brings no spot colour.
    myPreselectedSpotColor = product->spotColor();
    // Two tests, because pages can be empty of content and still carry design content from an
    // earlier style.
    if (!product->hasOnlyEmptyPages() || product->pages().hasDesignContent(DESIGN_CONTENT_LAYERS))
        resetBook();
    product->setSpotColor(myPreselectedSpotColor);
    emit resetStates();
    myMapsTabVisited = false;

    const KXPageCountOrganization organization = article.pageCountOrganization().adaptedTo(0);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    // A negative stored count means there is none, and the article's minimum is taken. With a
    // minimum of 26, a stored 40 gives 40 and a stored -1 gives 26.
    const int pageCount = settings->lastUsedPageCount() >= 0 ? settings->lastUsedPageCount() : organization.minPages();
    myFotiliModel->setArticle(article);
    myFotiliModel->setOccupiedPagesCount(0);
    myFotiliModel->setPageCount(pageCount);
    // The empty title and the cleared user mark belong together. buildBook() and
    // applyInvokedFromState() create an automatic title under exactly these two conditions.
    myFotiliModel->setBookTitle(QString(), false);
    myFotiliModel->resetUserHasChangedBookTitle();
    myFotiliModel->setGeoPositionOverride(KXGeoPositionRect());
    // An earlier wish for a map is kept when something is selected and the tagged photos have
    // positions. In the other cases the wish and the option on the screen are switched off
    // together, so that the two agree.
    const bool selected = myFotiliModel->countSelectedFotos() + myFotiliModel->countSelectedVideos() > 0;
    if (!selected || !taggedFotos().containsGeoPositions()) {
        myFotiliModel->setUserWantsMap(false);
        emit activateLandMapsOption(false);
    }
    // The old style is dropped first, so the next call starts from no style even when the same
    // style is chosen again.
    myFotiliModel->setDesignStyle(KXDesignStyle());
    myFotiliModel->setDesignStyle(KXDesignStyleRegistry::instance()->findStyleByDesignElementId(style));
    product->activateSpotColorOnTextAreas();
    // Starting without a style is allowed: the product then gets no design element and the user
    // picks a style later.
    if (style.isValid())
        product->applyDesignElementId(style, QString());
    product->repaintEverything();
    emit pageCountOrganizationChanged(organization);

    myQuitUserConfirmed = false;
    updateBookPrice();
    updateSuperNavigationBar();
    hideNavigationBar();
    settings->setUseQrCodes(false);
    settings->setUseVideos(true);
    settings->setSortOption(KXFotoSortOption(ASSISTANT_SORT_OPTION));
    // Called directly, so that the ranking and the screen get the current count at each start,
    // whether or not the model has reported a change.
    onModelFotoCountChange(taggedFotos().size());
    emit safeContainerChanged(product->safeContainer());
    product->recordAssistantStart();
    return true;
}

// Empties the product but carries three things over: its article, its variant and one add-on. It
// does not ask the user, so the callers have to settle that first, as initProduct() and
// onCancelClick() do.
void KXAutoBookController::resetBook() const
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return;
    // Variant and add-on are copied before reset() and put back at the end. Read after the reset
    // they could already be gone.
    const KXArticleVariants variant = product->productVariant();
    const KXArticleList kept = product->addOns().filter(KXArticleClass(KEPT_ADD_ON_CLASS), true);
    product->reset();
    // Emptying the pages is the stand-in product's part of its reset.
    KXMacroListOfCommands emptying(product);
    // Fetched after reset(), so that the macro works on the pages the product has now and not on
    // those from before.
    const KXPageList pages = product->pages();
    for (KXPage* page : pages)
        emptying.add(new KXMacroRemoveContent(page, 0x7D, true, 23));
    emptying.add(new KXUndoCommandPageRemoveArea(product, pages, 0x7F7F, 4, true));
    // Content and areas go in one run of the macro, and this has to be finished before article and
    // variant are set again on the emptied product.
    emptying.execute();
    product->setArticle(product->article(), false);
    product->setProductVariant(variant, true, false);
    // If several add-ons pass the filter, the first one returns and the others are dropped.
    if (!kept.isEmpty())
        product->addAddOnArticle(kept.first());
}

// Single way to a full rebuild: it waits for the photo analyses, applies the command, builds the
// book, optionally moves the photos, then sets title and spot colour. The command passes to this
// method, which deletes it if no assistant is running. A null command rebuilds from the model as
// it stands. Code after a call must not rely on the book being built, since the build may have
// been put off.
void KXAutoBookController::buildBook(QUndoCommand* command, bool reposition)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    // Nothing is built for a product the assistant does not hold; the command goes with it.
    if (!isAssistantRunning() || !product) {
        delete command;
        return;
    }
    // The progress dialog lets events through: a build asked for meanwhile waits
    // for this one, and one without a command only when the book still needs it.
    if (myBuildingBook) {
        // The retry runs from the event loop after this call has returned. If the other build is
        // still busy by then, it queues itself again.
        QTimer::singleShot(0, this, [this, command, reposition] {
            if (command || myRebuildPending)
                buildBook(command, reposition);
        });
        return;
    }
    // Set before the wait for the analyses, because events already get through there. There is no
    // return between here and the line that clears it; one added in between would block later
    // builds for good.
    myBuildingBook = true;
    // The book is planned from the analyses of all photos, not from those
    // done so far; after a cancel from what is known of the photos.
    const bool analysed = waitForAnalyses();
    // Set after the wait, which has its own window and can be cancelled. Qt stacks override
    // cursors, so this needs exactly one restore at the end.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (myRankingController) {
        if (analysed)
            myRankingController->completeFacts();
        else
            myRankingController->onFactsChanged();
    }
    // The dialog has to stay alive until the build macro has run, since the preparation and the
    // macro both report to it.
    KXProgressDialogController* progress = startBuildBookProgress();
    prepareExpensiveThings(progress);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    qDebug() << "face-aware positioning:" << settings->useFaceAwarePositioning();
    qDebug() << "region-of-interest detection:" << settings->enableRegionOfInterestAI();
    const bool styleHasSpotColors = KXSpotColor::containsSpotColor(myFotiliModel->designStyleV2().spotColors());
    // A style with spot colours of its own gets an empty colour here, so the user's earlier choice
    // does not compete with it. Otherwise the colour remembered by initProduct() is used.
    myFotiliModel->setSpotColor(styleHasSpotColors ? KXSpotColor() : myPreselectedSpotColor);

    // The choice, the book and the photos' places are one undo step:
    // undone, the book is as it was before. The automatic title below is a
    // step of its own, so that it can be undone alone.
    KXMacro step(product);
    // Opened before the command is applied and closed after the photos are moved. Whatever is
    // meant to be undone together with the choice has to stand between these two calls.
    step.beginMacro();
    // The command is added ahead of the build, so that the build plans with the new choice, for
    // example the new page count, and not with the old one.
    KXMacroListOfCommands macro(product);
    if (command)
        macro.add(command);
    macro.adopt(new KXMacroBuildBook(myFotiliModel, product, myRankingController, progress));
    macro.execute();
    // Has to follow execute(): the photo areas that are moved come from the pages just built.
    if (reposition)
        repositionFotos();
    step.endMacro();
    settings->setLastUsedFotos(myFotiliModel->fotos());
    // Read by initProduct() at the next start, which then proposes the same number of pages again.
    settings->setLastUsedPageCount(myFotiliModel->pageCount());
    if (myFotiliModel->bookTitle().isEmpty() && !myFotiliModel->userHasChangedBookTitle())
        execute(new KXUndoCommandSetBookTitle(myFotiliModel, createAutoTitle(myFotiliModel->fotos())));

    const QList<KXSpotColor> styleColors = myFotiliModel->designStyleV2().spotColors();
    // Three cases. A style without colours gets the remembered colour. A style with colours gets
    // it when it is valid and the category for styles fitting the spot colour is selected. In the
    // remaining cases the product keeps the colour it has after the build.
    if (styleColors.isEmpty()) {
        product->setSpotColor(myPreselectedSpotColor);
    } else if (myPreselectedSpotColor.isValid()) {
        const KXContentController* styles = KXContentControllerRegistry::instance()->controller(KXJigType(DESIGN_STYLE_JIG));
        if (styles && styles->selectedCategories().contains(KXThematicCategory::fitsToSpotColor()))
            product->setSpotColor(myPreselectedSpotColor);
    }
    if (styleColors.isEmpty())
        product->activateSpotColorOnTextAreas();

    // The dialog is deleted here, so nothing below may use it.
    closeProgress(progress);
    QApplication::restoreOverrideCursor();
    myRebuildPending = false;
    myBuildingBook = false;
    // Comes after the building mark is cleared, otherwise the count would be put off again. Say 40
    // pages were applied during the build: onUserPageCountApply(40) now sets the stored count back
    // to 0 and, if 40 is valid and differs from the model, starts one more build.
    if (myDeferredPageCount != 0)
        onUserPageCountApply(myDeferredPageCount);
}

// The caller owns the dialog and has to hand it to closeProgress(). The product must exist, which
// buildBook() has checked before.
KXProgressDialogController* KXAutoBookController::startBuildBookProgress() const
{
    auto* progress = new KXProgressDialogController();
    progress->openProgress(tr("Fotobuch wird vorbereitet"), KXPhotoFunController::instance()->model()->pageCount());
    // The build has no way to stop halfway, so the dialog offers none.
    progress->removeCancelAndCloseButtons();
    return progress;
}

void KXAutoBookController::closeProgress(KXProgressDialogController* progress) const
{
    progress->closeProgress(0);
    delete progress;
}

// False means the wait was cancelled, and buildBook() then works with the facts known so far.
// Videos are left out of the list, so a book of videos alone waits with an empty one.
bool KXAutoBookController::waitForAnalyses() const
{
    QStringList paths;
    for (const KXFoto& foto : myFotiliModel->fotos()) {
        if (!foto.isVideo())
            paths << foto.path();
    }
    return KXPhotoAnalysisWait(KXPhotoAnalysisCache::instance(), KXMainWindowHandle::mainWindow()).waitFor(paths);
}

void KXAutoBookController::prepareExpensiveThings(KXProgressDialogController* progress) const
{
    // Gets the same positioning procedures that repositionFotos() uses later, so the preparation
    // matches what the build will ask for.
    KXPrepareExpensiveThings::instance()->prepareInAssistant(
        taggedFotos(), myFotiliModel->fotoListModel()->manualPositiveList(),
        KXPhotoFunController::instance()->model()->safeContainer(), createAllowedPositioningProcedures(), progress);
}

// The centre is allowed in each case, as the fallback. Region of interest counts as an extra to
// face-aware positioning: with it enabled but faces switched off, the result is the centre alone.
KXOptimumPositionProcedure KXAutoBookController::createAllowedPositioningProcedures() const
{
    const KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    KXOptimumPositionProcedure procedures = KXOptimumPositionCentre;
    if (settings->useFaceAwarePositioning()) {
        procedures = procedures | KXOptimumPositionFaces;
        if (settings->enableRegionOfInterestAI())
            procedures = procedures | KXOptimumPositionRegionOfInterest;
    }
    return procedures;
}

void KXAutoBookController::repositionFotos()
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    if (!product)
        return;
    // Narrows down in two steps, first to the page types and then to the photo areas on those
    // pages. If nothing is left, no operation is started.
    const KXAreaAbstractList areas =
        product->pages().filter(REPOSITIONED_PAGE_TYPES, true).areas(KXAreaTypePhoto);
    if (!areas.isEmpty())
        KXOperationMoveContentToOptimumPositions(areas, createAllowedPositioningProcedures()).moveToOptimumPositions();
}

QString KXAutoBookController::createAutoTitle(const KXFotoList& fotos) const
{
    KXFotoBuilder* builder = KXFotoBuilder::instance();
    const KXFotoSourceNode node = builder->sourceNodeOfFotoList(fotos);
    const QString folder = node.url().toString();
    // Stays the full list when no photo matches below, so the builder then names the book from the
    // photos together.
    KXFotoList named = fotos;
    // The first photo below the common folder names the book by its source.
    // Photos without a common folder have no such photo: an empty folder
    // text is part of every photo's and would name the book by the first
    // photo alone.
    for (const KXFoto& foto : fotos) {
        if (node.isValid() && QUrl::fromLocalFile(foto.path()).toString().contains(folder)) {
            named = KXFotoList{KXFotoAccess::source(foto, KXFotoRelationshipRoot)};
            break;
        }
    }
    return builder->createAutoTitle(named);
}

void KXAutoBookController::updateBookTitleInBookModel()
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product || !myFotiliModel)
        return;
    // The lookup may give null for a cover or spine the product lacks; the loop skips those
    // entries.
    QList<KXPage*> pages{product->frontCoverPage(TITLE_PAGE_TYPES)};
    if (product->hasSpine())
        pages << product->spinePage(TITLE_PAGE_TYPES);
    for (KXPage* page : qAsConst(pages)) {
        if (!page)
            continue;
        const int textType = page->pageType() == 1 ? COVER_TITLE_TEXT : SPINE_TITLE_TEXT;
        const KXTextFormatChange format = KXTextFormatChange::createHeadlineChange(
            myFotiliModel->designStyleV2(), product->pageCount(), product->article(), textType);
        KXMacroCreateHeadline headline(page, myFotiliModel->bookTitle(), format, false, true);
        // This method runs at each title change the model reports. Asking first keeps pages that
        // already show the title in this format from being changed again.
        if (headline.wouldChangePage())
            headline.execute();
    }
}

void KXAutoBookController::setDesignStyle(const KXDesignStyle& style, const KXSpotColor& spotColor)
{
    // The three values are filled in by one call of arg(), so a percent sign and digit inside a
    // style name are not taken for a placeholder.
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:setdesignstyle DESIGNELEMENTID:%2 TYPE:%3 VALUE:%1")
                                        .arg(style.visibleName(), style.designElementID().toString(),
                                             style.isBookTemplate() ? QStringLiteral("book") : QStringLiteral("style")));
    myFotiliModel->setSpotColor(spotColor.isValid() ? spotColor : myPreselectedSpotColor);
    // Style and rebuilt book become one undo step, and the photos are moved because the new style
    // may have other areas.
    buildBook(new KXUndoCommandSetDesignStyle(myFotiliModel, style), true);
}

void KXAutoBookController::setDesignStyleForWhiteLabel()
{
    const KXDesignStyle style = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(
        KXDesignElementID(KXAppearanceConfig::instance()->whiteLabelStyleDesignElementId()));
    // An identifier that finds no valid style leaves the book as it is.
    if (style.isValid())
        setDesignStyle(style, KXSpotColor());
}

// Gives a book without a chosen style the configured one. The first page stands for the book: if
// it already carries that style, nothing is built, so repeated calls cost no further build.
void KXAutoBookController::applyDefaultStyleToMVD()
{
    const KXModel* product = KXPhotoFunController::instance()->model();
    const KXPage* first = product ? product->pages().value(0) : nullptr;
    if (!first ||
        first->designStyleID() == KXDesignElementID(KXAppearanceConfig::instance()->whiteLabelStyleDesignElementId()))
        return;
    // With nothing tagged the build would have no photos to place, so the ranking is first told to
    // use as many as the model holds.
    if (taggedFotos().isEmpty() && myRankingController)
        myRankingController->userSetFotoCountTo(myFotiliModel->fotos().size());
    setDesignStyleForWhiteLabel();
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    emit defaultStyleApplied(myFotiliModel->designStyleV2().designElementID());
}

void KXAutoBookController::updateLandMap()
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product || !myFotiliModel->addMap())
        return;
    // A short build for the map: it runs at once, without waiting for analyses, without a progress
    // dialog and without moving photos. The model has to be told before the macro runs.
    myFotiliModel->doUpdateLandMapOnly();
    KXMacroListOfCommands macro(product);
    macro.adopt(new KXMacroBuildBook(myFotiliModel, product, myRankingController, nullptr));
    macro.execute();
}

// Takes the command over in both cases, so callers must not touch it afterwards. Without a product
// it is deleted unused.
void KXAutoBookController::execute(QUndoCommand* command)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (!product) {
        delete command;
        return;
    }
    KXMacroListOfCommands macro(product);
    macro.add(command);
    macro.execute();
}

// Plays the user's steps in their order: add photos, go to the styles, drop a style, accept. The
// assistant must already be running, because onDesignStyleDropped() does nothing otherwise.
void KXAutoBookController::createProposal(const KXAutoBookProposalConfig& config)
{
    const QList<QDir> folders = config.photoSourcePaths();
    if (config.hasCheckedPhotos()) {
        onAddFotos(config.checkedPhotos());
    } else {
        // Checked as a drop on the photo tab checks them, with its message.
        KXFotoList photos;
        for (const QDir& folder : folders)
            photos << KXFotoSourceNodeInfo(KXFotoSourceNode(folder)).containedPhotos();
        onAddFotos(KXFotoChecker::checkVariousThingsAbout(photos, nullptr, nullptr));
    }
    onSelectStyleClick();
    // Has to come before editProposal(), which leaves the assistant; this call is what builds the
    // book.
    onDesignStyleDropped(config.designStyle(), KXSpotColor());
    editProposal();
    // Shows the last of the given folders in the photo selection, so the user goes on where the
    // photos came from.
    if (!folders.isEmpty())
        KXContentControllerRegistry::fotoSelectionController()->selectNode(KXFotoSourceNode(folders.last()));
}
