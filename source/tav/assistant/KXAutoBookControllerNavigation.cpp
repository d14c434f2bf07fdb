// The book assistant's controller: its navigation between the left-dock tabs, the program mode,
// leaving the assistant and the usage log.

#include "KXAutoBookController.h"

#include "KXAppearanceConfig.h"
#include "KXAutoBookCentralWidget.h"
#include "KXAutoBookControllerTabs.h"
#include "KXAutoBookNavigationBar.h"
#include "KXAutoBookScreenImages.h"
#include "KXDockWidgetManager.h"
#include "KXFotiliFotoListModel.h"
#include "KXFotiliModel.h"
#include "KXLogger.h"
#include "KXOrderDeadlineController.h"
#include "KXPhotoFunController.h"
#include "KXRequestEditor.h"


namespace {
// The tabs follow one another as photos, styles, page count, maps. onNextClick() and onPrevClick()
// both spell this order out, so a new tab has to go into both.
const int DESIGN_STYLES_TAB = 11;
const int PAGE_COUNT_TAB = 20;
const int MAPS_TAB = 21;
// The photos tab is left for good only when the user stays away a moment.
const int FOTO_TAB_LEFT_DELAY_MS = 300;
// Starts when onFotoTabLeaved() finds no style, so it comes on top of the delay above.
const int DEFAULT_STYLE_DELAY_MS = 400;
// Value for the dock manager's type; isLeftDockVisible() is the one place that uses it.
const int LEFT_DOCK = 1;
// Navigation-bar buttons: 0 back, 1 next.
const int BACK_BUTTON = 0;
const int NEXT_BUTTON = 1;
// Choices of the question before the assistant is cancelled.
const int DISCARD_CHOICE = 0;
// These numbers are compared with what the request returns. A value outside the three counts as
// staying in the assistant.
const int KEEP_PROPOSAL_CHOICE = 1;
const int QUIT_CHOICE = 2;

// Asked afresh at each call, since the user can close the dock at any time and the buttons depend
// on it.
bool isLeftDockVisible()
{
    return KXDockWidgetManager::instance()->isDockWidgetVisible(KXDockWidgetManager::DockWidgetType(LEFT_DOCK));
}
}

// ---- navigation

void KXAutoBookController::onNextClick()
{
    // Asks for the next tab by signal and does not touch the widgets; they are updated in
    // onTabRaise(). On a tab outside the assistant's four nothing happens.
    switch (lastRaisedTab()) {
    case KXAutoBookControllerTabs::FOTOS_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(DESIGN_STYLES_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:designstyles"));
        break;
    case DESIGN_STYLES_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(PAGE_COUNT_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:pagecount"));
        break;
    case PAGE_COUNT_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(MAPS_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:maps"));
        break;
    case MAPS_TAB:
        // Nothing follows the maps, so the end is reported instead of raising a tab.
        emit lastNextClicked();
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:next VALUE:exit"));
        break;
    default:
        break;
    }
}

void KXAutoBookController::onPrevClick()
{
    // The photos tab has no case because it is the first one; going back from there does nothing.
    switch (lastRaisedTab()) {
    case DESIGN_STYLES_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(KXAutoBookControllerTabs::FOTOS_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:back VALUE:fotos"));
        break;
    case PAGE_COUNT_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(DESIGN_STYLES_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:back VALUE:designstyles"));
        break;
    case MAPS_TAB:
        emit pleaseRaiseTab(KXTabWidgetType(PAGE_COUNT_TAB));
        KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:back VALUE:pagecount"));
        break;
    default:
        break;
    }
}

void KXAutoBookController::onSelectStyleClick()
{
    // Logged before the tab is raised, so the entry stands ahead of the one onTabRaise() may
    // write.
    logAction(QStringLiteral("gotoStyleSelection"));
    emit pleaseRaiseTab(KXTabWidgetType(DESIGN_STYLES_TAB));
    emit styleChoosen();
}

void KXAutoBookController::onTabRaise(const KXTabWidgetType& tab)
{
    // Tabs can be raised while the widgets are not there yet, so the whole method waits until the
    // three of them exist.
    if (!myNavigationBar || !myCentralWidget || !myScreenImages)
        return;
    const bool fotosTab = tab.value() == KXAutoBookControllerTabs::FOTOS_TAB;
    if (tab.value() == MAPS_TAB)
        myMapsTabVisited = true;
    myNavigationBar->updateButtonTexts(tab);
    const bool dockVisible = isLeftDockVisible();
    // Runs for each raise of another tab, not just the first after the photos tab.
    // onFotoTabLeaved() therefore has to cope with having nothing to do.
    if (!fotosTab)
        callAfter(FOTO_TAB_LEFT_DELAY_MS, &KXAutoBookController::onFotoTabLeaved);
    myCentralWidget->showImagesScreen(fotosTab);
    // Next to the photos the preview is shown when the left dock is hidden. On the other tabs it
    // is shown in each case.
    myCentralWidget->showPreviewScreen(fotosTab ? !dockVisible : true);
    if (fotosTab)
        logAction(QStringLiteral("fotoTabRaised"));
    else if (tab.value() == DESIGN_STYLES_TAB)
        logAction(QStringLiteral("styleTabRaised"));
    // The tab belongs to the assistant when the editor is the active mode and the assistant runs.
    // Otherwise both signals below go out as false, whichever tab was raised.
    const bool running = myEditorActive && isAssistantRunning();
    if (running && fotosTab) {
        emit assistantTabFotosActive(true);
        emit fotosTabFotosVisibilityChanged(myCentralWidget->isImagesScreenActive());
    } else {
        emit assistantTabFotosActive(false);
        emit fotosTabFotosVisibilityChanged(false);
    }
    updateSuperNavigationBar();
    // With the dock open the photos tab shows no bar. With the dock closed it does, and so do the
    // other tabs, as long as the assistant runs.
    myNavigationBar->setVisible(running && !(fotosTab && dockVisible));
}

void KXAutoBookController::updateSuperNavigationBar()
{
    if (!myNavigationBar)
        return;
    const int tab = lastRaisedTab();
    const bool dockVisible = isLeftDockVisible();
    // The buttons need an open dock and a tab other than the photos. On styles and page count both
    // appear, on maps just the back button, and on photos or with a closed dock neither.
    const bool otherTab = dockVisible && tab != KXAutoBookControllerTabs::FOTOS_TAB;
    myNavigationBar->setButtonVisible(NEXT_BUTTON, otherTab && tab != MAPS_TAB);
    myNavigationBar->setButtonVisible(BACK_BUTTON, otherTab);
    myNavigationBar->updateButtonDesigns(KXTabWidgetType(tab));
}

void KXAutoBookController::onTabClosed()
{
    // A closed tab leaves the centre without a matching screen, so a neutral one is shown while
    // the assistant is in use.
    if (myEditorActive && isAssistantRunning() && myCentralWidget)
        myCentralWidget->showNeutralScreen();
    updateSuperNavigationBar();
}

void KXAutoBookController::onTabVisibilityChange(bool visible)
{
    if (!isAssistantRunning())
        return;
    const bool fotosTab = lastRaisedTab() == KXAutoBookControllerTabs::FOTOS_TAB;
    // When the dock comes back on the photos tab the preview makes room, matching what
    // onTabRaise() shows there.
    if (fotosTab && visible && myCentralWidget)
        myCentralWidget->showPreviewScreen(false);
    updateSuperNavigationBar();
    if (myNavigationBar)
        myNavigationBar->setVisible(!fotosTab);
}

void KXAutoBookController::onFotoTabLeaved()
{
    emit fotosTabFotosVisibilityChanged(false);
    // A rebuild already moves the photos, so the lighter step is taken when no build is due. Its
    // mark is cleared once the photos have been moved.
    if (myRebuildPending) {
        buildBook(nullptr, true);
    } else if (myFacePositioningChanged) {
        repositionFotos();
        myFacePositioningChanged = false;
    }
    // Checked after the build, as a style may be set by then. Photos without any style get the
    // default one after a further delay.
    if (myFotiliModel->designStyleV2().isNull() && !taggedFotos().isEmpty())
        callAfter(DEFAULT_STYLE_DELAY_MS, &KXAutoBookController::applyDefaultStyleToMVD);
}

// Also clears an earlier mark when there is nothing to build. One style or one tagged photo is
// enough to set it, and so is standing on another tab.
void KXAutoBookController::markToRebuildBook()
{
    // Nothing to build yet: no style, no chosen photo, still on the photos tab.
    myRebuildPending = !(myFotiliModel->designStyleV2().isNull() && taggedFotos().isEmpty()
                         && lastRaisedTab() == KXAutoBookControllerTabs::FOTOS_TAB);
}

void KXAutoBookController::hideNavigationBar() const
{
    if (myNavigationBar)
        myNavigationBar->hide();
}

// ---- program mode and the state machine

void KXAutoBookController::onProgramModeChange(KXProgramModeID mode)
{
    const bool editor = mode == KXProgramModeEditor;
    // On a real change of mode the states are reset when entering the editor, before the running
    // signal goes out. On leaving it the signal says false, even if the assistant itself still
    // runs.
    if (editor != myEditorActive) {
        myEditorActive = editor;
        if (editor)
            emit resetStates();
        hideNavigationBar();
        emit assistantRunning(editor ? isAssistantRunning() : false);
    } else if (!(myEditorActive && isAssistantRunning())) {
        hideNavigationBar();
    }
}

void KXAutoBookController::applyInvokedFromState()
{
    bool running = false;
    if (myEditorActive && isAssistantRunning()) {
        logAction(QStringLiteral("startAssistant"));
        emit aboutToStartAssistant();
        // Gives the title before the first build, under the same two conditions buildBook()
        // checks, so that step finds a title and adds none of its own.
        if (myFotiliModel->bookTitle().isEmpty() && !myFotiliModel->userHasChangedBookTitle())
            myFotiliModel->setBookTitle(createAutoTitle(myFotiliModel->fotos()), false);
        updateBookPrice();
        running = true;
    }
    // Reached in both cases: listeners are told false as well, when the assistant is not running.
    hideNavigationBar();
    emit assistantRunning(running);
}

// ---- leaving

void KXAutoBookController::onCancelClick()
{
    // With no photos, no videos and no style there is no proposal to lose, so the question is left
    // out and the book is discarded.
    const bool nothingChosen =
        myFotiliModel->fotoListModel()->photoAndVideoCount() == 0 && myFotiliModel->designStyleV2().isNull();
    const int choice =
        nothingChosen ? DISCARD_CHOICE : KXRequestEditor::instance()->discardAssistantProposalChoise();
    bool left = true;
    switch (choice) {
    case KEEP_PROPOSAL_CHOICE:
        emit aboutToLeaveAssistant();
        editProposal();
        break;
    case QUIT_CHOICE:
        // Has to run before the undo stack is cleared, because it changes the product itself and
        // those changes must not be left to undo.
        resetBook();
        // The thrown-away proposal leaves nothing to undo.
        KXPhotoFunController::instance()->clearUndoStack();
        // Set before the signals, so that whoever reacts to them already finds the quit confirmed.
        // initProduct() takes it back at the next start.
        myQuitUserConfirmed = true;
        emit aboutToLeaveAssistant();
        emit assistantLeft();
        emit assistantLeftForWelcomePage();
        break;
    case DISCARD_CHOICE:
        // Empties the book as quitting does, but the user stays in the editor, which is entered at
        // the end.
        resetBook();
        KXPhotoFunController::instance()->clearUndoStack();
        emit aboutToLeaveAssistant();
        emit cancelClicked();
        emit assistantLeft();
        KXOrderDeadlineController::instance()->enterEditor();
        break;
    default:
        left = false;
        break;
    }
    // Written for each outcome; the value is 0 when the user chose to stay.
    logLeaving(QStringLiteral("cancelAssistant"), left);
}

void KXAutoBookController::onPleaseQuitAssistant()
{
    // Only a running assistant can be quit; the editor asks also on its own way out.
    if (isAssistantRunning())
        onCancelClick();
}

void KXAutoBookController::editProposal()
{
    emit nextClicked();
    logLeaving(QStringLiteral("proposalAccepted"), true);
    // The state machine moves out of its running state synchronously; when
    // it did not, the assistant goes on.
    if (isAssistantRunning())
        return;
    if (KXAppearanceConfig::instance()->isWhiteLabelTAV())
        setDesignStyleForWhiteLabel();
    // Reached when the state machine has really left the assistant, so the editor is not entered
    // while a proposal is still open.
    KXOrderDeadlineController::instance()->enterEditor();
    emit assistantLeft();
}

void KXAutoBookController::onDesignStyleDropped(const KXDesignStyle& style, const KXSpotColor& spotColor)
{
    // A style can also be dropped in the plain editor. Outside the assistant it must not start a
    // build, so it is ignored here.
    if (KXPhotoFunController::instance()->isAssistantRunning())
        setDesignStyle(style, spotColor);
}

// ---- usage log

void KXAutoBookController::log(const QString& key, int value) const
{
    // Short form with a key and a number: a page count of 40 is written as "FBA:SCP 40".
    KXLogger::instance()->legacyLog(QStringLiteral("FBA:%1 %2").arg(key).arg(value));
}

void KXAutoBookController::logAction(const QString& action) const
{
    // Photos and videos in the list are counted together, whether tagged or not. The style is
    // reported as 0 or 1.
    const int fotos = myFotiliModel->fotoListModel()->photoAndVideoCount();
    const int styled = myFotiliModel->designStyleV2().isNull() ? 0 : 1;
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:%1 FOTOSSELECTED:%2 STYLESELECTED:%3")
                                        .arg(action, QString::number(fotos), QString::number(styled)));
}

void KXAutoBookController::logLeaving(const QString& reason, bool flag) const
{
    // Reason and value are filled in first and the result is passed on as the action, giving for
    // example "FBA ACTION:leaveAssistant REASON:cancelAssistant VALUE:1 FOTOSSELECTED:12
    // STYLESELECTED:1".
    logAction(QStringLiteral("leaveAssistant REASON:%1 VALUE:%2").arg(reason, QString::number(flag ? 1 : 0)));
}
