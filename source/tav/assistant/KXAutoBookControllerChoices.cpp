// The book assistant's controller: the user's choices of photos and videos, counts, title and map.

#include "KXAutoBookController.h"

#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookControllerTabs.h"
#include "KXAutoBookRankingController.h"
#include "KXAutoBookScreenImages.h"
#include "KXAutoBookSettings.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"
#include "KXUndoCommandAddFotos.h"
#include "KXUndoCommandRemoveFotos.h"
#include "KXUndoCommandSetAddLocrMap.h"
#include "KXUndoCommandSetBookTitle.h"
#include "KXUndoCommandSetFotoCount.h"
#include "KXUndoCommandSetMinimumStars.h"
#include "KXUndoCommandSetPageCount.h"

#include <QUndoCommand>

// ---- choices

KXFotoList KXAutoBookController::taggedFotos() const
{
    // Holds photos and videos together. Code that needs one kind filters the list, as the next
    // method does.
    return myFotiliModel->fotoListModel()->taggedFotos();
}

int KXAutoBookController::taggedFotoCountWithoutVideos() const
{
    // False keeps what is not a video, true keeps the videos; showMediaCountsOnScreen() uses both.
    return taggedFotos().filterVideos(false).size();
}

void KXAutoBookController::onFotoListModelHasContent(bool)
{
    // The argument is ignored and the screen is asked instead. Without a screen the answer is that
    // no photos are shown.
    if (myScreenImages && myScreenImages->areFotosShown())
        emit fotoListShowsFotos();
    else
        emit fotoListShowsNoFotos();
}

void KXAutoBookController::onDesignStyleChange(const KXDesignStyle& style)
{
    if (style.isNull())
        emit noStyleSelected();
    else
        emit styleSelected();
    emit styleChanged(style.designElementID());
}

void KXAutoBookController::onFotoSelectionChange(const KXFotoList& selected)
{
    const int all = myFotiliModel->fotoListModel()->photoAndVideoCount();
    // Tested before the comparison with the total. In an empty list both numbers are 0, and that
    // has to be reported as nothing selected, not as everything selected.
    if (selected.isEmpty())
        emit noFotosSelected();
    else if (selected.size() == all)
        emit allFotosSelected();
    else
        emit someFotosSelected();
}

void KXAutoBookController::updateFotosTaggedStatus()
{
    const int tagged = taggedFotos().size();
    // Zero comes first for the same reason as in onFotoSelectionChange(): 0 of 0 counts as none.
    if (tagged == 0)
        emit noFotosTagged();
    else if (tagged == myFotiliModel->fotoListModel()->photoAndVideoCount())
        emit allFotosTagged();
    else
        emit someFotosTagged();
    updateBookPrice();
}

void KXAutoBookController::onAddFotos(const KXFotoList& fotos)
{
    KXModel* product = KXPhotoFunController::instance()->model();
    if (fotos.isEmpty() || !product)
        return;
    // Photos and automatic title go into one macro, so that adding is a single action. The title
    // condition is checked before the macro runs, and the title is made from the new photos, not
    // from those in the model.
    KXMacroListOfCommands macro(product);
    macro.add(new KXUndoCommandAddFotos(myFotiliModel, fotos));
    if (myFotiliModel->bookTitle().isEmpty())
        macro.add(new KXUndoCommandSetBookTitle(myFotiliModel, createAutoTitle(fotos)));
    macro.execute();
    updateBookPrice();
}

void KXAutoBookController::onRemoveFotos(const KXFotoList& fotos)
{
    if (fotos.isEmpty())
        return;
    // The title is left alone here; onFotoCountChanged() clears an automatic one when the count
    // drops to 0.
    execute(new KXUndoCommandRemoveFotos(myFotiliModel, fotos));
    updateBookPrice();
}

void KXAutoBookController::onFotoCountChanged(int count)
{
    // With no photos left an automatic title has lost its source. A title of the user's own stays.
    if (count < 1 && !myFotiliModel->userHasChangedBookTitle())
        myFotiliModel->setBookTitle(QString(), false);
    const int before = myFotiliModel->fotoCount();
    if (count != before)
        myFotiliModel->setFotoCount(count);
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    // Read back from the model instead of using the argument, since the model has the last word on
    // the count. Going from 10 to 12 reports 12 and 2, and from 10 to 0 reports 0 and -10. Going
    // from 10 to 8 sends no second signal.
    const int now = myFotiliModel->fotoCount();
    if (now >= before || now == 0)
        emit usedFotosCountUpdatedOrIncreased(now, now - before);
}

void KXAutoBookController::onFotoCountChangeAsManuallyRankedItemsChanged(int count)
{
    // The count comes from the ranking here. The mark stops onModelFotoCountChange() from sending
    // it back there as if the user had set it, so it has to cover the whole setFotoCount() call.
    myCountFromRanking = true;
    myFotiliModel->setFotoCount(count);
    myCountFromRanking = false;
}

void KXAutoBookController::onUserFotoCountApply(int count)
{
    // Covers an unchanged count too, because the screen disabled below is enabled again by
    // onModelFotoCountChange().
    if (count == myFotiliModel->fotoCount() || !isAssistantRunning())
        return;
    log(QStringLiteral("SFC"), count);
    if (myScreenImages)
        myScreenImages->setEnabled(false);
    QUndoCommand* command = new KXUndoCommandSetFotoCount(myFotiliModel, count);
    // On the photos tab just the count changes, as the user may still be choosing. On the other
    // tabs the preview is in view, so the book is built with the new count at once.
    if (lastRaisedTab() == KXAutoBookControllerTabs::FOTOS_TAB)
        execute(command);
    else
        buildBook(command, true);
    myFotiliModel->setPageCount(myFotiliModel->calculateOptimumNumberOfPages(count));
}

void KXAutoBookController::onModelFotoCountChange(int count)
{
    // Without tagged photos the pending mark stays as it was, so emptying the list asks for no
    // build.
    if (!taggedFotos().isEmpty())
        markToRebuildBook();
    if (!myCountFromRanking && myRankingController)
        myRankingController->userSetFotoCountTo(count);
    if (myScreenImages) {
        myScreenImages->setEnabled(true);
        if (myScreenImages->isEnabled())
            triggerAdvice();
    }
    showMediaCountsOnScreen();
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    showOptimumPageCount();
}

// Marks the book first and builds nothing itself. The rebuild follows in onFotoTabLeaved(), so a
// series of ranking changes ends in one build.
void KXAutoBookController::onRankedFotosChanged()
{
    markToRebuildBook();
    showMediaCountsOnScreen();
    updateFotosTaggedStatus();
    myFotiliModel->fotoListModel()->pleaseCheckGeoFotos();
    if (myScreenImages && myScreenImages->isEnabled())
        triggerAdvice();
    showOptimumPageCount();
}

void KXAutoBookController::showMediaCountsOnScreen()
{
    const KXFotoList tagged = taggedFotos();
    const int videos = myFotiliModel->fotos().filterVideos(true).size();
    const KXFotoList taggedVideos = tagged.filterVideos(true);
    KXAutoBookSettings* settings = KXAutoBookSettings::instance();
    // Switches the codes on as soon as a video is tagged. Nothing here switches them off again
    // when the last one goes; initProduct() does that at the next start.
    if (!taggedVideos.isEmpty())
        settings->setUseQrCodes(true);
    // Counted after the switch above, since the setting decides whether videos take part. With 5
    // selected videos, 2 of them unsuitable, the screen gets 3. With the codes off both numbers
    // are 0.
    const int unsuitable = settings->useQrCodes() ? taggedVideos.videosNotSuitableForTransfer().size() : 0;
    if (!myScreenImages)
        return;
    myScreenImages->setVideoCount(videos, taggedVideos.size(), estimateVideoCount() - unsuitable, videoAddOnPrice());
    myScreenImages->setFotoCount(tagged.filterVideos(false).size(),
                                 myFotiliModel->fotoListModel()->possibleTargetFotoCountRange());
    myScreenImages->updateNextButton(!myFotiliModel->fotos().isEmpty());
}

void KXAutoBookController::showOptimumPageCount()
{
    // A suggestion for the tagged photos and videos. It goes to the screen and out as a signal
    // marked as not coming from the user, while the page count in the model stays untouched.
    const int optimum = myFotiliModel->calculateOptimumNumberOfPages(taggedFotos().size());
    emit pageCountChangedInModelNotify(optimum, false);
    if (!myScreenImages)
        return;
    myScreenImages->setPageCount(optimum);
    myScreenImages->setPageCountTotal(myFotiliModel->pageCountOrganization().maxPages());
}

// Videos count for nothing while the codes are off, so the title check and the screen treat the
// book as one without videos.
int KXAutoBookController::estimateVideoCount() const
{
    return KXAutoBookSettings::instance()->useQrCodes() ? myFotiliModel->countSelectedVideos() : 0;
}

void KXAutoBookController::onModelPageCountChange(int count)
{
    if (myScreenImages) {
        myScreenImages->setPageCount(count);
        myScreenImages->setPageCountTotal(myFotiliModel->pageCountOrganization().maxPages());
    }
    // The ranking hears of each new page count, as the number of pages bears on how many photos
    // fit.
    if (myRankingController)
        myRankingController->userSetPageCountTo(count);
    updateBookPrice();
    // The signal tells whether the user made the change, so the mark may be cleared no earlier
    // than after it.
    emit pageCountChangedInModelNotify(count, myUserChangedPageCount);
    emit usedFotosCountChanged(taggedFotoCountWithoutVideos());
    myUserChangedPageCount = false;
}

void KXAutoBookController::onPageCountChanged(int count)
{
    myFotiliModel->setPageCount(count);
}

void KXAutoBookController::onUserPageCountApply(int count)
{
    // A build lets events through its progress dialog: a count applied
    // meanwhile waits and is built once afterwards.
    myDeferredPageCount = myBuildingBook ? count : 0;
    // During a build this returns with the count stored above, and buildBook() calls again at its
    // end. Outside a build the stored count is already back at 0, which keeps that second call
    // from repeating itself.
    if (!myFotiliModel->isPageCountValid(count) || count == myFotiliModel->pageCount() || myBuildingBook)
        return;
    myUserChangedPageCount = true;
    log(QStringLiteral("SCP"), count);
    if (lastRaisedTab() == KXAutoBookControllerTabs::FOTOS_TAB)
        return;
    // Sent through buildBook() so that count and pages are undone together.
    buildBook(new KXUndoCommandSetPageCount(myFotiliModel, count), true);
}

void KXAutoBookController::onUserMinimumStarsChange(int stars)
{
    if (stars == myFotiliModel->minimumStars())
        return;
    log(QStringLiteral("SMS"), stars);
    // The filter is changed in the model alone. The ranking follows through
    // onModelMinimumStarsChange(), and no build is started from here.
    execute(new KXUndoCommandSetMinimumStars(myFotiliModel, stars));
}

void KXAutoBookController::onModelMinimumStarsChange(int)
{
    if (myRankingController)
        myRankingController->userChangedStarFiltering();
}

void KXAutoBookController::onCountImagesChange(int previous, int current)
{
    // Logs the difference, not the count: 20 to 24 gives 4, and 24 to 20 gives -4.
    log(QStringLiteral("CCP"), current - previous);
}

void KXAutoBookController::onUserBookTitleChange(const QString& title)
{
    if (title == myFotiliModel->bookTitle())
        return;
    // A title counts as the user's own when it has text and the book has tagged photos or counted
    // videos. An emptied title therefore stays open for an automatic one.
    const bool byUser = !title.isEmpty() && (!taggedFotos().isEmpty() || estimateVideoCount() > 0);
    myFotiliModel->setBookTitle(title, byUser);
    execute(new KXUndoCommandSetBookTitle(myFotiliModel, title));
}

void KXAutoBookController::onModelBookTitleChange(const QString& title)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:booktitlechange VALUE:%1").arg(title));
    if (myCentralWidget)
        myCentralWidget->setBookTitle(title);
    if (!myFotiliModel->userHasChangedBookTitle())
        myFotiliModel->setBookTitle(title, false);
    // The cover and the spine follow here, so changes by the user, by a command or by undo reach
    // the pages the same way once the model reports them.
    updateBookTitleInBookModel();
}

void KXAutoBookController::decideLandMapsOption(bool hasGeoPositions)
{
    const bool noneSelected = myFotiliModel->countSelectedFotos() + myFotiliModel->countSelectedVideos() < 1;
    // Can switch the option off but not on. It stays as it is when something is selected and there
    // are positions or a map is already in the book, so an existing map remains editable without
    // positions.
    if ((!hasGeoPositions && !myFotiliModel->addMap()) || noneSelected)
        emit activateLandMapsOption(false);
}

void KXAutoBookController::onUserAddLocrMapChange(bool on)
{
    if (on == myFotiliModel->addMap())
        return;
    log(QStringLiteral("SALM"), on ? 1 : 0);
    // Runs as a command inside the build, so one undo removes the map and the pages made for it.
    buildBook(new KXUndoCommandSetAddLocrMap(myFotiliModel, on), true);
    emit userWantsGeoMapInFotoBook(on);
}

void KXAutoBookController::onOsmStyleSelected(const KXOsmMapStyle& style)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:selectMepStyle VALUE:%1").arg(style.name()));
    // Without a map the choice is logged and then dropped, not kept for a later map.
    if (!myFotiliModel->addMap())
        return;
    myFotiliModel->setMapStyle(style);
    updateLandMap();
}

void KXAutoBookController::OnGeoPositionOverrideSelected(const KXGeoPositionRect& rect)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:geoPositionOverrideSelected"));
    myFotiliModel->setGeoPositionOverride(rect);
    // Does nothing to the pages when the book has no map. The override itself is stored in the
    // model either way.
    updateLandMap();
}

void KXAutoBookController::onUseGeoDataFromPhotos(bool on)
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:geoPositionFromPhotos VALUE:%1").arg(on ? 1 : 0));
    if (!isAssistantRunning())
        return;
    myFotiliModel->setUsePhotoDataForGeoMap(on);
    // The switch has been set directly in the model, so there is no command and undo does not
    // bring the old value back. On the photos tab the setting alone changes.
    if (lastRaisedTab() != KXAutoBookControllerTabs::FOTOS_TAB)
        buildBook(nullptr, true);
}

void KXAutoBookController::onModelAddLocrMapChange(bool)
{
    updateBookPrice();
}

void KXAutoBookController::onInsertVideoStrips(bool on)
{
    myFotiliModel->fotoListModel()->autoSwitchVideos(on);
    updateBookPrice();
}

void KXAutoBookController::onUseQrCodes(bool on)
{
    KXAutoBookSettings::instance()->setUseVideos(on);
    updateBookPrice();
    markToRebuildBook();
}

void KXAutoBookController::onCheckVideos(const KXFotoList& fotos)
{
    // The warning concerns videos offered through codes, so it is left out while those are off.
    if (KXAutoBookSettings::instance()->useQrCodes())
        KXRequestEditor::instance()->warnVideosToLongInAssistant(fotos);
}

void KXAutoBookController::onThereAreVideosNonSuitableForTransfer(const KXFotoList& fotos)
{
    KXRequestEditor::instance()->warnVideosToLongInAssistant(fotos);
}

void KXAutoBookController::userSetFaceDetectionTo(KXFacePreference)
{
    // Changes made while no assistant runs, such as setting up the controls, are not counted as
    // the user's.
    if (isAssistantRunning())
        myUserChangedFacePreferences = true;
}

void KXAutoBookController::onFaceAwarePositioningChange(bool)
{
    // Noted for onFotoTabLeaved(), which moves the photos then. Moving them at each click would
    // shift pages the user is not looking at.
    myFacePositioningChanged = true;
}
