/*
 * Moves the user between the editor and the assistant and decides when the tour and help hints
 * appear. The two start methods hand the product to myAutoBookController and, if it accepts,
 * prepare the storyboard and set the running flag. That controller reports back through the
 * signals wired in connectAutoBookController: onAssistantRunning switches the surroundings for
 * both directions, leavingAssistant restores the editor and asks for the tour. mySkipNextTour
 * links the two ends, since the start method sets it and showTakeATour consumes it.
 */
#include "KXPhotoFunController.h"

#include "KXPhotoFunControllerHelpers.h"
#include "KXActionStateController.h"
#include "KXAutoBookController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDockWidgetManager.h"
#include "KXEditorSettings.h"
#include "KXInfoWindowVideoDialogController.h"
#include "KXUndoController.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXContentControllerRegistry.h"
#include "KXApplicationController.h"
#include "KXContentController.h"
#include "KXHelpSystem.h"
#include "KXMainWindowHandle.h"
#include "KXProactiveHelpController.h"

#include <QTimer>
#include <QAction>

// ---- the assistant hand-over, the tour and the proactive help

namespace {
const int HOME_PAGE_ACTION = 38;
// The tour waits this long after the calendar design selection was left.
const int CALENDAR_TOUR_DELAY_MS = 2000;
// KXCategoryType of template groups.
const int TEMPLATE_GROUPS = 2;
const int SURROUNDING_3D_ACTION = 501;
const int AREA_ACTION_PERFORMED_ACTION = 1175;
const int FOTOS_DROPPED_OFF_AREA_ACTION = 1176;
const int DECORATION_HELP_ACTION = 1178;
const int STYLED_DECORATION_HELP_ACTION = 1179;
const int DESIGN_STYLES_JIG = 2048;
// Photo and background photo areas (area type mask 6) with a photo in them.
const int PHOTO_AREA_TYPES = 6;
const int FILLED = 2;
// The decoration part a design style gives its photo areas.
const int STYLE_AREA_DECORATION = 55;
const int TOUR_SCENARIO = 1;
const int TOUR_HELP_TYPE = 3;
const double TOUR_VERSION = 1.3;
const int MAIN_WINDOW_GEOMETRY_DELAY_MS = 400;
}

// mySkipNextTour works once: the first suppressed call clears it, even when the running assistant
// alone would have stopped the tour. A calendar assistant also prevents the tour, but it is asked
// about only after the flag is known to be false.
void KXPhotoFunController::showTakeATour()
{
    if (isAssistantRunning() || mySkipNextTour) {
        mySkipNextTour = false;
        return;
    }
    if (calendarDesignSelectionController()->calendarAssistantIsRunning())
        return;
    proactiveHelp()->startScenario(1, 3, 1.3, false);
}

// Created on first use, so the signal is connected once, together with the object. The connection
// is queued: the slot runs from the event loop after the emitting code has returned.
KXCalendarDesignSelectionController* KXPhotoFunController::calendarDesignSelectionController()
{
    if (!myCalendarDesignSelectionController) {
        myCalendarDesignSelectionController = new KXCalendarDesignSelectionController();
        connect(myCalendarDesignSelectionController,
                &KXCalendarDesignSelectionController::calendarAssistantIsRunningChanged, this,
                &KXPhotoFunController::onCalendarAssistantIsRunningChanged, Qt::QueuedConnection);
    }
    return myCalendarDesignSelectionController;
}

void KXPhotoFunController::onCalendarAssistantIsRunningChanged()
{
    myActionStateController->adjustToAssistantRunning();
    // The timer calls showTakeATour, which tests both assistants again when it fires; one started
    // within the 2000 ms still prevents the tour.
    if (!calendarDesignSelectionController()->calendarAssistantIsRunning())
        QTimer::singleShot(CALENDAR_TOUR_DELAY_MS, Qt::CoarseTimer, this, &KXPhotoFunController::showTakeATour);
}

void KXPhotoFunController::updateLeftSideAfterCalendarDesignChange(const KXConfiguredTemplate& theTemplate)
{
    if (!theTemplate.isValid())
        return;
    // Without a theme controller the selection is skipped, but the tabs below are updated all the
    // same.
    if (KXTemplateSelectionControllerThemeContents* themes =
            KXContentControllerRegistry::instance()->themeContentSelectionController()) {
        const QString cssTitle = theTemplate.configuration().cssSheetTitle();
        themes->scrollToTemplate(theTemplate, cssTitle);
        themes->setSelectedTemplateCategoryGroup(theTemplate.thematicCategories(TEMPLATE_GROUPS));
        themes->setCurrentCssTitle(cssTitle);
    }
    KXDockWidgetManager::instance()->updateTabs(model(), false);
}

void KXPhotoFunController::startAssistantFromEditor()
{
    // A refused product leaves everything as it was: no signal, no changed storyboard location, no
    // running flag.
    if (!myAutoBookController->initProduct(article(), model()->countUsedPagesFromFront(), KXDesignElementID()))
        return;
    emit myAutoBookController->invokedFromEditorNewProposal();
    // Consumed by showTakeATour, normally when leavingAssistant calls it, so no tour follows an
    // assistant that was started from within the editor.
    mySkipNextTour = true;
    // 4 equals STORYBOARD_BOTTOM, the location startAssistantFromSplitPage sets too.
    KXEditorSettings::instance()->setStoryboardLocation(KXStoryboardLocation::fromValue(4));
    KXMainWindowHandle::setAssistantIsRunning(true);
}

void KXPhotoFunController::connectAutoBookController()
{
    KXAutoBookController* assistant = myAutoBookController;
    connect(assistant, &KXAutoBookController::aboutToStartAssistant, KXDockWidgetManager::instance(),
            &KXDockWidgetManager::saveLeftDockWidgetContainerWidth);
    connect(assistant, &KXAutoBookController::assistantRunning, this, &KXPhotoFunController::onAssistantRunning);
    connect(assistant, &KXAutoBookController::pleaseCollapseStoryBoard, this,
            &KXPhotoFunController::hideStoryboardTemporarily);
    connect(assistant, &KXAutoBookController::pleaseRaiseTab, this, &KXPhotoFunController::handleRaiseTab);
    connect(assistant, &KXAutoBookController::pleaseAnimateSpotColor, this,
            &KXPhotoFunController::handleAnimateSpotColor);
    // Queued, so the home action runs after the assistant's emitting code has returned and not in
    // the middle of its own leaving.
    connect(
        assistant, &KXAutoBookController::assistantLeftForWelcomePage, this,
        [this] {
            if (QAction* home = action(HOME_PAGE_ACTION))
                home->trigger();
        },
        Qt::QueuedConnection);
    // A queued connection copies its arguments into an event and needs their type registered with
    // Qt; without this, a queued call carrying a KXDesignElementID is dropped with a warning.
    qRegisterMetaType<KXDesignElementID>("KXDesignElementID");
    connect(assistant, &KXAutoBookController::defaultStyleApplied, this,
            &KXPhotoFunController::onAutoBookDefaultStyleApplied, Qt::QueuedConnection);
    connect(assistant, &KXAutoBookController::assistantLeft, this, &KXPhotoFunController::leavingAssistant);
}

void KXPhotoFunController::onAssistantRunning(bool theIsRunning)
{
    emit assistantIsRunning(theIsRunning);
    // The history starts anew with the assistant and with the book it
    // leaves: undoing its builds would empty the book taken into the editor.
    currentUndoController()->clearUndoStack();
    KXDockWidgetManager::instance()->setAssistantRunning(theIsRunning);
    // setChecked emits toggled but not triggered, and the action may be missing; the setting is
    // therefore stored separately below.
    if (QAction* surrounding = action(SURROUNDING_3D_ACTION))
        surrounding->setChecked(true);
    KXEditorSettings::instance()->setShow3dSurrounding(true);
    QWidget* window = KXMainWindowHandle::mainWindow();
    if (theIsRunning) {
        KXInfoWindowVideoDialogController::instance()->disable();
        if (window)
            window->setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QStringLiteral("assistant_photobook"));
        // Not undone in the branch below: leavingAssistant brings the details dock back.
        KXDetailsDockWidgetManager::instance()->setVisible(false);
        if (KXContentController* styles = KXContentControllerRegistry::instance()->controller(DESIGN_STYLES_JIG))
            emit styles->categoryChanged(KXThematicCategory::categoryAll());
    } else {
        // The end of the assistant can also come with a change to another mode; the left tabs are
        // rebuilt only while the editor is the current one.
        if (KXApplicationController::instance()->currentModeID() == KXProgramModeEditor)
            updateLeftSideTabs(false);
        KXInfoWindowVideoDialogController::instance()->enable();
        if (window)
            window->setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QString());
    }
    // Price and overlay start from zero in both directions, so no amount of the previous product
    // stays visible.
    myLastSpotColorPrice = KXMoney(0);
    setSpotColorPriceOverlayVisible(false, KXMoney(0));
    // The window is also the timer's context object: if it is destroyed within the 400 ms, the
    // call is dropped and the captured pointer is not used.
    if (window)
        QTimer::singleShot(MAIN_WINDOW_GEOMETRY_DELAY_MS, window, [window] { window->updateGeometry(); });
}

// Differs from startAssistantFromEditor in passing on the chosen design element and in clearing
// mySkipNextTour, so a tour can follow when the assistant is left.
void KXPhotoFunController::startAssistantFromSplitPage(const KXDesignElementID& dId)
{
    if (!myAutoBookController->initProduct(article(), model()->countUsedPagesFromFront(), dId))
        return;
    emit myAutoBookController->invokedFromSplitPage();
    mySkipNextTour = false;
    KXEditorSettings::instance()->setStoryboardLocation(
        KXStoryboardLocation::fromValue(KXPhotoFunControllerDetail::STORYBOARD_BOTTOM));
    KXMainWindowHandle::setAssistantIsRunning(true);
}

void KXPhotoFunController::leavingAssistant()
{
    KXMainWindowHandle::setAssistantIsRunning(false);
    showTakeATour();
    KXDetailsDockWidgetManager::instance()->showAndRaiseUnconditionally();
}

// Only passes the request on; the running flag is cleared in leavingAssistant, once the controller
// emits assistantLeft.
void KXPhotoFunController::leaveAssistant() const
{
    myAutoBookController->onPleaseQuitAssistant();
}

void KXPhotoFunController::hideTakeATour(KXProgramModeID theMode)
{
    if (theMode != KXProgramModeEditor)
        proactiveHelp()->resetPendingAdvicesAndClose();
}

KXProactiveHelpController* KXPhotoFunController::proactiveHelp() const
{
    return KXProactiveHelpController::instance();
}

void KXPhotoFunController::handleProactiveHelpForDecorations()
{
    // Hints about decorations need at least one selected photo area that is filled. Any other
    // product then gets the general hint, a photo book just the styled one, and that only if its
    // page style decorates areas with part 55.
    if (selectedAreas().filter(PHOTO_AREA_TYPES, FILLED, true).isEmpty())
        return;
    if (!isCurrentArticleClass(KXArticleClass(KXPhotoFunControllerDetail::PHOTO_BOOK_CLASS))) {
        action(DECORATION_HELP_ACTION)->trigger();
        return;
    }
    if (pageStyleHasAreaDeco({KXAreaDecorationPart(STYLE_AREA_DECORATION)}))
        action(STYLED_DECORATION_HELP_ACTION)->trigger();
}

void KXPhotoFunController::gotoHomePage() const
{
    if (QAction* home = action(HOME_PAGE_ACTION))
        home->activate(QAction::Trigger);
}

void KXPhotoFunController::onAreaActionPerformed()
{
    // Only the action's listeners are told; it is neither triggered nor checked.
    if (QAction* performed = action(AREA_ACTION_PERFORMED_ACTION))
        emit performed->triggered(true);
}

// Unlike onAreaActionPerformed this really triggers the action, so a disabled one stays silent and
// a checkable one changes its state.
void KXPhotoFunController::onFotosDroppedOffArea()
{
    if (QAction* dropped = action(FOTOS_DROPPED_OFF_AREA_ACTION))
        dropped->trigger();
}
