#include "KXActionStateController.h"

#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXCalendarDesignSelectionController.h"
#include "KXCloudServiceConfig.h"
#include "KXDockWidget.h"
#include "KXDockWidgetManager.h"
#include "KXFotoExplorerWidget.h"
#include "KXMainWindow.h"
#include "KXModel.h"
#include "KXUnavailableActions.h"
#include "KXModelLoadController.h"
#include "KXOnlineProjectManager.h"
#include "KXPhotoFunController.h"
#include "KXPicVaultDatabase.h"
#include "KXProActiveHelpSettings.h"

#include <QAction>
#include <QMap>
#include <QMenuBar>

// Rules that follow the program mode, the assistant, the storyboard size and
// the online projects.

namespace {
// Checked states of actions that an assistant switched off, for the time after it.
QMap<int, bool>& previousActionStates()
{
    static QMap<int, bool> states;
    return states;
}
}

void KXActionStateController::handleProgramModeChanged(KXProgramModeID newMode)
{
    const KXFotoList photos = selectedFotos();
    configureCurrentLeftSideFindActions(photos);
    configureCurrentLeftSideFotoToBackgroundActions(photos);
    configureCurrentLeftSideFotoToCollageActions(photos);
    configureTemplatePaneActions();
    configureProgramModeActions(newMode);
    updateOnlineProjectActions(newMode == KXProgramModeEditor);
    if (newMode == KXProgramModeEditor)
        configureAutoLayoutActions();
    adjustToAssistantRunning();
    emit actionStatesChanged();
}

void KXActionStateController::configureProgramModeActions(KXProgramModeID mode) const
{
    const bool books = isCurrentArticleClass(1);
    const bool editor = mode == KXProgramModeEditor;
    configureActions({
        {73, mode == KXProgramModeFotos, true},
        {324, books, true},
        {306, books, true},
        {29, editor, modelIsOkay()},
        {30, editor, true},
        // The online help answers in every mode: the start page's "Hilfe"
        // holds only this entry, and the help promises F1 everywhere.
        {1170, true, KXUnavailableActions::reasonFor(1170).isEmpty()},
        {41, editor && model() && model()->hasAssistant() && books, true},
        {1169, editor && KXProActiveHelpSettings::instance()->showNews().value() != 2 && books, true},
    });
}

void KXActionStateController::adjustToAssistantRunning()
{
    if (!weAreInTheEditor()) {
        setActionEnabled(112, true);
        for (QAction* recent : myRegistry->recentFilesOpenActions())
            recent->setVisible(true);
        updateOnlineProjectActions(false);
        return;
    }
    const bool free = !isAssistantRunning();
    for (QAction* recent : myRegistry->recentFilesOpenActions())
        recent->setVisible(free);
    checkSaveFunction();
    for (int type : {30, 112, 272, 41})
        setActionEnabled(type, free);
    setActionEnabled(105, isFullEditorActive());
    setActionEnabled(306, isFullEditorActive());
    configureAutoLayoutActions();
    configureNewAreaActions();
    updateSpotColorActions();
    updateOnlineProjectActions(true);
    // The online help is the editor's: the calendar design selection has none.
    // Asking must not build the editor (the shell asks before it exists).
    const bool calendarDesignsShown =
        KXPhotoFunController::exists() &&
        KXPhotoFunController::instance()->calendarDesignSelectionController()->calendarAssistantIsRunning();
    // Without a help server the entry stays disabled with its reason.
    configureAction(1170, free && !calendarDesignsShown, KXUnavailableActions::reasonFor(1170).isEmpty());
    configureAction(1169,
                    free && KXProActiveHelpSettings::instance()->showNews().value() != 2 && isCurrentArticleClass(1),
                    true);
    if (!free)
        setActionEnabled(4, false);
    handleSelectedAreasChanged(KXAreaAbstractList());
    handleLeftSideFotoSelectionChanged(KXFotoList());
    if (myExplorerWidget)
        myExplorerWidget->setAssistantRunning(!free);
    // The assistant's own screens need the wider left dock.
    if (!isFullEditorActive()) {
        KXDockWidget* dock = KXDockWidgetManager::instance()->dockWidgetByType(KXDockWidgetManager::LeftDockContainer);
        if (dock)
            KXMainWindow::instance()->resizeDocks({dock}, {free ? 311 : 622}, Qt::Horizontal);
    }
    setActionVisible(37, free);
    setActionVisible(165, free);
    setActionVisible(323, free);
    setActionVisible(501, free && model() && model()->surroundingCanBeHiddenByUser());
    updateSortingOptionsForAssistant();
}

void KXActionStateController::applyInvokedFromState()
{
    adjustToAssistantRunning();
    switchOffActionInAssistant(323);
    switchOffActionInAssistant(235);
}

void KXActionStateController::switchOffActionInAssistant(int type) const
{
    QAction* action = myRegistry->action(type);
    if (!action || !action->isCheckable())
        return;
    bool wanted = action->isChecked();
    if (isAssistantRunning()) {
        // Only the user's choice from before the assistant is kept: a second
        // call while it runs would otherwise remember "off".
        if (!previousActionStates().contains(type))
            previousActionStates().insert(type, wanted);
        wanted = false;
    } else if (previousActionStates().contains(type)) {
        wanted = previousActionStates().take(type);
    }
    triggerActionIfNecessary(type, wanted);
}

void KXActionStateController::onStoryBoardViewChange()
{
    setActionEnabled(323, isNotInLargeStoryboardMode());
    setActionEnabled(501, isNotInLargeStoryboardMode());
    adjustToAssistantRunning();
}

void KXActionStateController::disableEditorSpecficMenus()
{
    KXMainWindow::instance()->menuBar()->setEnabled(false);
}

void KXActionStateController::enableEditorSpecficMenus()
{
    KXMainWindow::instance()->menuBar()->setEnabled(true);
    adjustToAssistantRunning();
}

void KXActionStateController::updateOnlineProjectAction()
{
    updateOnlineProjectActions(KXApplicationController::instance()->currentModeID() == KXProgramModeEditor);
}

void KXActionStateController::updateOnlineProjectActions(bool isEditor)
{
    const KXCloudServiceConfig* cloud = KXCloudServiceConfig::instance();
    const KXOnlineProjectManager* projects = KXModelLoadController::onlineProjectManager();
    const bool allowed = cloud->onlineProjectsAllowed();
    const bool interactive = allowed && projects->allowInteractiveUse();
    const bool validId = model() && !model()->externalProjectId().isEmpty();
    const bool hasId = allowed && isEditor && validId;
    const bool free = !isAssistantRunning();
    const bool notUploaded = isEditor && free && !projects->isUploadedOrScheduledForUpload(model());
    configureAction(408, isEditor && interactive, notUploaded);
    configureAction(409, interactive, !isEditor || free);
    configureAction(411, hasId, notUploaded && validId);
    // The update (offered in "Datei"): shown for a product the cloud holds,
    // enabled while no upload of it is under way.
    configureAction(410, hasId, notUploaded && validId);
    configureAction(413, cloud->useRetusioService(), true);
    const QString login = KXPicVaultDatabase::instance()->isLoggedIn() ? tr("Bei BRIX picVaults abmelden")
                                                                       : tr("Bei BRIX picVaults anmelden");
    myRegistry->action(413)->setText(login);
}
