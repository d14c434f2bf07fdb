/*
 * Keeps one program mode current, routes the user's commands to it, and opens projects and outside
 * requests on top of that. Mode objects are created on demand; a switch leaves the old mode,
 * enters the new one, reconnects the forwarded signals and then announces the change. Commands
 * such as undo or adding photos go to the current mode or its controller and have no effect while
 * there is none. Requests to open a project file meet in one guarded entry that runs a single
 * opening at a time and reaches the editor by way of the start page. The current mode pointer is
 * the shared state that nearly everything here reads, so it changes only after a mode was entered.
 */
#include "KXApplicationController.h"

#include "KXActionRegistry.h"
#include "KXApplication.h"
#include "KXApplicationConfig.h"
#include "KXBackgroundJobManager.h"
#include "KXCloudLoginController.h"
#include "KXBasisSettings.h"
#include "KXContentControllerRegistry.h"
#include "KXController.h"
#include "KXDialogController.h"
#include "KXDiskSpaceChecker.h"
#include "KXEditorDockBuilder.h"
#include "KXEditorLauncher.h"
#include "KXFileReplacer.h"
#include "KXOrderStatisticMemo.h"
#include "KXProjectFileContent.h"
#include "KXResponsiveWait.h"
#include "KXShortText.h"
#include "KXFotoCacheManager.h"
#include "KXFotoChecker.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoModeController.h"
#include "KXFotoSafeContainer.h"
#include "KXFotoSelectionController.h"
#include "KXFotoSettings.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXGUISettings.h"
#include "KXHeadlineController.h"
#include "KXInfoWindowVideoDialogController.h"
#include "KXKeyAccountTexts.h"
#include "KXKeyAccountUpdateController.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXMemoryNewHandler.h"
#include "KXModelLoadController.h"
#include "KXModelLoader.h"
#include "KXNetworkingXTCI.h"
#include "KXOnlineProjectManager.h"
#include "KXOrderDeadlineController.h"
#include "KXOrderGroup.h"
#include "KXOrderSaver.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunFactory.h"
#include "KXPlatformIndependent.h"
#include "KXPreferencesControllerPictureHome.h"
#include "KXPreviewPrinter.h"
#include "KXProgramMode.h"
#include "KXProgressDialogController.h"
#include "KXProjectRegistry.h"
#include "KXRequest.h"
#include "KXRequestCommon.h"
#include "KXRequestDiskAccess.h"
#include "KXRequestModel.h"
#include "KXRequestNetwork.h"
#include "KXStartScreenHtmlController.h"
#include "KXTransitionWidget.h"
#include "KXWelcomeWizardController.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUrlQuery>
#include <utility>

#include "KXFotoListView.h"

KXApplicationController::KXApplicationController()
{
    setObjectName(QStringLiteral("KXApplicationController"));
    // A queued connection copies its arguments into an event, which needs their types registered
    // at run time. The explorer's queued link to addFotos() depends on this for the photo list.
    qRegisterMetaType<KXFotoList>("KXFotoList");
    qRegisterMetaType<KXQualityScale>("KXQualityScale");
    // The widening to 64 bits comes before the multiplication: a setting of 4194304 gives
    // 4294967296, which would no longer fit into 32 bits.
    KXFotoCacheManager::setMaximumCacheSize(qint64(KXFotoSettings::instance()->maxCacheSize()) * 1024);

    myDiskCheckTimer.setInterval(DISK_CHECK_INTERVAL_MS);
    myDiskCheckTimer.setSingleShot(false);
    // The timer repeats for as long as the controller lives; once a check has failed,
    // checkDiskStatus() returns at once instead of stopping it.
    connect(&myDiskCheckTimer, &QTimer::timeout, this, &KXApplicationController::checkDiskStatus);
    myDiskCheckTimer.start();

    // The main window is built later than this controller; its geometry
    // check runs once it exists.
    connect(this, &KXApplicationController::programModeChanged, this, [] {
        if (KXMainWindow::exists())
            KXMainWindow::instance()->checkWindowGeometry();
    });
    connect(this, &KXApplicationController::programModeChanged, this,
            &KXApplicationController::resetActionEnabledStatus);
    // The clipboard belongs to the GUI application. Under a plain QCoreApplication the cast yields
    // null and the clipboard is not watched.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(application->clipboard(), &QClipboard::changed, this, &KXApplicationController::clipboardContentChanged);
    if (auto* application = qobject_cast<KXApplication*>(QCoreApplication::instance())) {
        // Queued, so opening starts from the event loop after the emitting handler has returned.
        // The string overload is chosen because it can wait for the first mode, which a request
        // arriving during startup needs.
        connect(application, &KXApplication::fileOpenRequest, this,
                qOverload<const QString&>(&KXApplicationController::loadProjectFromFile), Qt::QueuedConnection);
        connect(application, &KXApplication::externalApplicationRequest, this,
                &KXApplicationController::handleExternalApplicationRequest);
    }
    // This object's signal is connected to its own method just for the queueing: emitting it
    // returns at once, and loading begins after the current call chain has unwound.
    connect(this, &KXApplicationController::queueFileOpenRequest, this,
            qOverload<const QString&>(&KXApplicationController::loadProjectFromFile), Qt::QueuedConnection);
    connect(KXFotoSourceControllerRegistry::instance(), &KXFotoSourceControllerRegistry::cloudLoginToggleRequested,
            KXCloudLoginController::instance(), &KXCloudLoginController::toggleLogin);
    connect(KXModelLoadController::onlineProjectManager(), &KXOnlineProjectManager::loadFile, this,
            [this](const QFileInfo& file, KXModelLoadMode mode) { loadProjectFromFile(file, mode); });
    connect(KXPreferencesControllerPictureHome::instance(), &KXPreferencesControllerPictureHome::reloadFotoSourceControllers,
            this, &KXApplicationController::reloadFotoSourceControllers);
    // Queued, so the emitting update controller has finished its own call before the restart
    // message and the restart action run.
    connect(KXKeyAccountUpdateController::instance(), &KXKeyAccountUpdateController::startSoftwareRestart, this,
            &KXApplicationController::informTheUserAndRestartTheSoftware, Qt::QueuedConnection);
}

// The map owns the mode objects. The current mode pointer refers to one of them and must not be
// deleted separately.
KXApplicationController::~KXApplicationController()
{
    qDeleteAll(myModes);
}

// ---- modes ----------------------------------------------------------------

KXProgramMode* KXApplicationController::programMode(KXProgramModeID id)
{
    // A missing id gives null, so a mode is created on first request and kept. Later requests get
    // the same pointer, which is why the switching code can compare modes by address.
    KXProgramMode* mode = myModes.value(id);
    if (!mode) {
        mode = new KXProgramMode(id);
        myModes.insert(id, mode);
    }
    return mode;
}

bool KXApplicationController::changeTo(int id)
{
    return changeTo(static_cast<KXProgramModeID>(id));
}

// Unlike enterProgramMode(), this also updates the headline. That happens even if the mode was
// already current, but not if the switch was refused.
bool KXApplicationController::changeTo(KXProgramModeID id)
{
    KXProgramMode* mode = programMode(id);
    if (mode != myCurrentMode && !enterProgramMode(mode))
        return false;
    KXHeadlineController::instance()->updateBasedOnProgramMode(id);
    return true;
}

bool KXApplicationController::enterProgramMode(KXProgramModeID id)
{
    return enterProgramMode(programMode(id));
}

// First half of a mode switch; false means that the old mode refused and the switch must stop. The
// editor signal goes out before leave() is asked, so receivers still find the editor current and a
// refusal may yet follow. Signals are disconnected only after leave() agreed, so a refusing mode
// stays fully connected.
bool KXApplicationController::leaveMode(KXProgramMode* newMode)
{
    if (myCurrentMode && myCurrentMode->modeID() == KXProgramModeEditor)
        emit aboutToLeaveEditor();
    // Called whichever mode is being left. The matching enterEditor() calls stand at the end of
    // gotoFotoMode() and openProjectFile(), after their own mode changes.
    KXOrderDeadlineController::instance()->leaveEditor();
    if (myCurrentMode && !myCurrentMode->leave(newMode))
        return false;
    disconnectCurrentController();
    return true;
}

// Does the actual switch, and either completes it or returns to the old mode. Asking for the mode
// that is already current succeeds without leaving, entering or emitting programModeChanged, so
// code waiting for that signal is not woken by it.
bool KXApplicationController::enterProgramMode(KXProgramMode* mode)
{
    if (!mode)
        return false;
    if (mode == myCurrentMode)
        return true;
    if (mode->modeID() != KXProgramModeStartPage && mode->modeID() != KXProgramModeNone) {
        KXMemoryNewHandler::setNewHandler();
        // Every mode but the start page works with the editor's docks.
        KXEditorDockBuilder::instance()->ensureBuilt();
    }
    // Nothing has been changed on the old mode's side if it refuses: it is still current and still
    // connected, so there is nothing to restore.
    if (!leaveMode(mode))
        return false;
    // Entering the cart asks it for its validity, its prices under every
    // order way and its totals: each order is walked once for all of them.
    const KXOrderStatisticMemo memo;
    // While enter() runs, currentMode() and currentController() still answer with the old mode,
    // although that one has been left already.
    if (!mode->enter()) {
        // The old mode was left already: take it back, so that the current
        // mode is always an entered, connected one.
        if (myCurrentMode && !myCurrentMode->reenter())
            qWarning("the previous program mode could not be entered again");
        // The pointer still names the old mode, so this restores the connections that leaveMode()
        // removed. Without an old mode there is no controller and the call does nothing.
        connectCurrentController();
        return false;
    }
    // The order matters: connectCurrentController() finds its controller through this pointer, and
    // directly connected slots of programModeChanged, such as resetActionEnabledStatus(), expect
    // to see the new mode.
    myCurrentMode = mode;
    connectCurrentController();
    emit programModeChanged(static_cast<KXProgramModeID>(mode->modeID()));
    return true;
}

// Forwards the controller's signals as signals of this object, so listeners can stay connected
// here across mode changes. The unique connection type keeps a repeated call from delivering a
// signal twice.
void KXApplicationController::connectCurrentController()
{
    KXController* controller = currentController();
    if (!controller)
        return;
    connect(controller, &KXController::actionStatesChanged, this, &KXApplicationController::actionStatesChanged,
            Qt::UniqueConnection);
    connect(controller, &KXController::qualityChanged, this, &KXApplicationController::qualityChanged,
            Qt::UniqueConnection);
}

// Looks the controller up through the current mode, so it has to run before that pointer is moved
// to another mode; afterwards it would address the wrong controller.
void KXApplicationController::disconnectCurrentController()
{
    KXController* controller = currentController();
    if (!controller)
        return;
    disconnect(controller, &KXController::actionStatesChanged, this, &KXApplicationController::actionStatesChanged);
    disconnect(controller, &KXController::qualityChanged, this, &KXApplicationController::qualityChanged);
}

bool KXApplicationController::raiseHomePage()
{
    return changeTo(KXProgramModeStartPage);
}

bool KXApplicationController::raiseOrderFinishScreen()
{
    return changeTo(KXProgramModeCart);
}

void KXApplicationController::raiseWelcomePage()
{
    // The cart's "Produkt hinzufügen": the start page, with its products in view.
    if (raiseHomePage())
        KXStartScreenHtmlController::instance()->raiseWelcomePage();
}

KXProgramModeAbstract* KXApplicationController::currentMode() const
{
    return myCurrentMode;
}

// Gives KXProgramModeNone before the first mode has been entered, so callers can compare ids
// without testing for a null mode.
KXProgramModeID KXApplicationController::currentModeID() const
{
    return myCurrentMode ? static_cast<KXProgramModeID>(myCurrentMode->modeID()) : KXProgramModeNone;
}

KXController* KXApplicationController::currentController() const
{
    return myCurrentMode ? myCurrentMode->controller() : nullptr;
}

// An open photo editor takes precedence: the call asks it to quit and returns false, and a further
// call is needed to leave the mode itself. Leaving with a null successor tells the mode that no
// other follows. The current mode pointer is not cleared, and without a mode the answer is true.
bool KXApplicationController::quitCurrentMode()
{
    KXFotoEditorInterface* editor = KXFotoEditorInterface::instance();
    if (editor->isEditing()) {
        editor->quitEditor();
        return false;
    }
    return myCurrentMode ? myCurrentMode->leave(nullptr) : true;
}

// ---- widgets --------------------------------------------------------------

void KXApplicationController::setMainWidgets(QMainWindow* mainWindow, QStackedWidget* mainEditorStack)
{
    myMainWindow = mainWindow;
    myMainEditorStack = mainEditorStack;
}

void KXApplicationController::addCentralWidget(QWidget* widget)
{
    if (!widget)
        return;
    // With the ignored policy a page's size hint does not dictate the size of the stack, so a
    // large page does not force the window to grow.
    widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (myMainEditorStack)
        myMainEditorStack->addWidget(widget);
}

QWidget* KXApplicationController::currentCentralWidget() const
{
    return myMainEditorStack ? myMainEditorStack->currentWidget() : nullptr;
}

void KXApplicationController::showWidget(QWidget* widget)
{
    // QStackedWidget can only switch to a page it already contains, so the widget must have gone
    // through addCentralWidget() or been added to the stack otherwise.
    if (myMainEditorStack && widget)
        myMainEditorStack->setCurrentWidget(widget);
}

void KXApplicationController::activateCentralWidget(QWidget*)
{
}

// The stack changes its page when the transition reports its end: the signal carries the target
// widget and showWidget() makes it current.
void KXApplicationController::setTransitionWidget(KXTransitionWidget* widget)
{
    myTransitionWidget = widget;
    if (widget)
        connect(widget, &KXTransitionWidget::transitionFinished, this, &KXApplicationController::showWidget);
}

void KXApplicationController::setFotoExplorerWidget(KXFotoExplorerWidget* explorer)
{
    myFotoExplorer = explorer;
    if (!explorer)
        return;
    connect(explorer, &KXFotoExplorerWidget::launchFotoEditor, this, &KXApplicationController::launchFotoEditor);
    // Queued because addFotos() may open a progress dialog and run checks; the explorer's click
    // handling is finished by then.
    connect(explorer, &KXFotoExplorerWidget::addAllClicked, this, &KXApplicationController::addFotos,
            Qt::QueuedConnection);
    KXInfoWindowVideoDialogController::instance()->disable();
    connect(explorer, &KXFotoExplorerWidget::fotosChanged, this, &KXApplicationController::possiblyShowVideoInfoDialog,
            Qt::QueuedConnection);
}

void KXApplicationController::registerToolBoxContainer(int type, QWidget* widget)
{
    // A second registration under the same type replaces the first. Types without a registered
    // widget give null on lookup and are ignored by the two setters below.
    myToolBoxContainers.insert(type, widget);
}

void KXApplicationController::setToolBoxContainerEnabled(int type, bool enabled)
{
    QWidget* widget = myToolBoxContainers.value(type);
    if (widget && widget->isEnabled() != enabled)
        widget->setEnabled(enabled);
}

void KXApplicationController::setToolBoxContainerVisible(int type, bool visible)
{
    QWidget* widget = myToolBoxContainers.value(type);
    if (widget && widget->isVisible() != visible)
        widget->setVisible(visible);
}

// ---- commands routed to the current mode ------------------------------------

void KXApplicationController::clipboardCut()
{
    if (myCurrentMode)
        myCurrentMode->clipboardCut();
}

void KXApplicationController::clipboardCopy()
{
    if (myCurrentMode)
        myCurrentMode->clipboardCopy();
}

void KXApplicationController::clipboardPaste()
{
    if (myCurrentMode)
        myCurrentMode->clipboardPaste();
}

// Reached in two ways: when the system clipboard changes, and from resetActionEnabledStatus()
// after a mode change, so that a newly entered mode learns about the clipboard without waiting for
// its next change.
void KXApplicationController::clipboardContentChanged(QClipboard::Mode mode)
{
    if (myCurrentMode)
        myCurrentMode->clipboardContentChanged(mode);
}

void KXApplicationController::undo()
{
    if (KXController* controller = currentController())
        controller->undo();
}

void KXApplicationController::redo()
{
    if (KXController* controller = currentController())
        controller->redo();
}

void KXApplicationController::removeRHSCurrentlySelected()
{
    if (KXController* controller = currentController())
        controller->removeCurrentlySelected();
}

// Null both without a controller and when the controller has no container, so callers must test
// the result.
KXFotoSafeContainer* KXApplicationController::currentSafeContainer() const
{
    KXController* controller = currentController();
    return controller ? controller->currentSafeContainer() : nullptr;
}

bool KXApplicationController::containsFoto(const KXFoto& foto) const
{
    KXController* controller = currentController();
    return controller && controller->containsFoto(foto);
}

int KXApplicationController::countFotoUsages(const KXFoto& foto, bool countAll) const
{
    KXController* controller = currentController();
    return controller ? controller->countFotoUsages(foto, countAll) : 0;
}

// Adds photos to whatever the current mode's controller manages. Outside the assistant the list
// first passes the checker, which also gets the photos' current container, and the list it returns
// is added in place of the original one.
void KXApplicationController::addFotos(const KXFotoList& fotos)
{
    KXController* controller = currentController();
    if (!controller)
        return;
    // While the assistant runs, the photos are handed on as they are, with neither checks nor a
    // progress dialog.
    if (isAssistantRunning()) {
        controller->addFotos(fotos);
        return;
    }
    // Created on the heap and released with deleteLater(), so the dialog is destroyed from the
    // event loop and not in the middle of handling its own events.
    auto* progress = new KXProgressDialogController();
    const KXFotoList checked = KXFotoChecker::checkVariousThingsAbout(fotos, currentSafeContainer(), progress);
    progress->closeProgress(0);
    progress->deleteLater();
    controller->addFotos(checked);
}

void KXApplicationController::addCurrentlySelectedFotos()
{
    addFotos(KXContentControllerRegistry::fotoSelectionController()->selectedFotos());
}

// The widget with the keyboard focus decides what is selected. The class test goes by name and
// also matches derived classes, so photo lists built on an item view take the first branch. Only
// when no such widget has the focus does the selection go to the areas in the editor, and not
// while the assistant is running.
void KXApplicationController::selectAll()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->inherits("QAbstractItemView")) {
        auto* view = static_cast<QAbstractItemView*>(focus);
        view->clearSelection();
        view->selectAll();
        return;
    }
    if (focus && focus->inherits("QLineEdit")) {
        static_cast<QLineEdit*>(focus)->selectAll();
        return;
    }
    if (focus && focus->inherits("QTextEdit")) {
        static_cast<QTextEdit*>(focus)->selectAll();
        return;
    }
    if (focus && focus->inherits("QAbstractSpinBox")) {
        static_cast<QAbstractSpinBox*>(focus)->selectAll();
        return;
    }
    if (currentModeID() == KXProgramModeEditor && !isAssistantRunning())
        KXPhotoFunController::instance()->selectAllAreas();
}

// Works on a focused photo list alone; other item views, text fields and the editor areas are
// covered by selectAll() and left untouched here.
void KXApplicationController::selectReallyAll()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->inherits("KXFotoListView")) {
        auto* view = static_cast<KXFotoListView*>(focus);
        view->clearSelection();
        view->selectReallyAll();
    }
}

void KXApplicationController::clearSelection()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->inherits("KXFotoListView"))
        static_cast<KXFotoListView*>(focus)->clearSelection();
}

// ---- editor and photo commands --------------------------------------------

void KXApplicationController::startAssistant()
{
    KXPhotoFunController::instance()->startAssistantFromEditor();
}

bool KXApplicationController::isAssistantRunning() const
{
    return KXPhotoFunController::instance()->isAssistantRunning();
}

void KXApplicationController::printPreview()
{
    KXPreviewPrinter printer(myMainWindow);
    printer.print(KXPhotoFunController::instance()->currentScene());
}

void KXApplicationController::startFotoEditor()
{
    launchFotoEditor(KXContentControllerRegistry::fotoSelectionController()->createEditPool());
}

void KXApplicationController::launchFotoEditor(const KXFotoEditPool& pool)
{
    KXFotoEditorInterface::instance()->gotoEditor(pool, KXFotoEditorConfig(currentModeID() == KXProgramModeFotos ? 2 : 1));
}

bool KXApplicationController::weAreInTheFotoEditor() const
{
    return KXFotoEditorInterface::instance()->isEditing();
}

void KXApplicationController::restoreUIStatesForSelectedObjects()
{
    if (currentModeID() == KXProgramModeEditor)
        KXPhotoFunController::instance()->restoreUIStatesForSelectedObjects();
}

void KXApplicationController::possiblyShowVideoInfoDialog()
{
    // The explorer's current photos are read here and not taken from the signal: the connection is
    // queued, so the list may have changed since it was emitted.
    if (myFotoExplorer && myFotoExplorer->fotos().isSuitableForVideoInfoWindow())
        KXInfoWindowVideoDialogController::instance()->checkAndDisplay();
}

void KXApplicationController::reloadFotoSourceControllers()
{
    if (myFotoExplorer)
        myFotoExplorer->refreshFotoSourceControllers();
}

// Asks for the picture folder unless the user has been asked before or the platform is sandboxed.
// The dialog's result is not looked at: the flag is set and saved either way, so dismissing the
// dialog also counts as an answer.
void KXApplicationController::onFirstLaunchSelectFotoHome()
{
    KXFotoSettings* settings = KXFotoSettings::instance();
    if (settings->picturesHomeWasChosenByUser() || KXPlatformIndependent::instance()->isSandboxed())
        return;
    KXPreferencesControllerPictureHome::instance()->exec(0, false);
    // A non-empty export path means that setExternalFotoSource() has pointed the explorer to an
    // outside folder. The explorer is then left where it is and not moved to the picture home.
    if (myFotoExplorer && settings->dedurExportPath().isEmpty()) {
        myFotoExplorer->setLastLocationToPicturesHome();
        myFotoExplorer->selectExplorerHomeNode();
    }
    settings->setPicturesHomeWasChosenByUser(true);
    settings->saveSettings();
}

void KXApplicationController::setExternalFotoSource(const QUrl& url)
{
    if (!url.isValid())
        return;
    KXFotoSettings* settings = KXFotoSettings::instance();
    // Both settings have to be in place before the source controllers are reloaded and the
    // explorer is sent home, so that those steps run with the new folder. The URL is reduced to a
    // local path.
    settings->setDedurExportPath(url.toLocalFile());
    settings->setmagixExportRequestedPath(url.toLocalFile());
    KXFotoSourceControllerRegistry::instance()->reloadControllers();
    if (myFotoExplorer)
        myFotoExplorer->gotoHome(true);
}

void KXApplicationController::gotoFotoMode(const KXFotoModeStartParameter& parameter)
{
    changeTo(KXProgramModeFotos);
    // Works on a copy because the parameter is const and the check may replace its article class,
    // depending on the cart and on the user's answer.
    KXFotoModeStartParameter copy = parameter;
    copy.setArticleClass(checkProductCanBeOrdered(parameter.articleClass()));
    KXFotoModeController::instance()->setArticleClass(copy);
    KXWelcomeWizardController::instance()->showWelcomeWizard();
    onFirstLaunchSelectFotoHome();
    // Comes after the mode change because leaveMode() calls the opposite, leaveEditor(), on the
    // same controller.
    KXOrderDeadlineController::instance()->enterEditor();
}

// Keeps the article classes 0x8000 and 0x10000 from meeting in one cart. Example: 0x8000 is
// requested and an order contains 0x10000. If the user agrees, the cart is converted and the
// requested class is returned; if not, the cart stays as it is and 0x10000 is returned in its
// place. Classes with neither bit pass unchanged, and with both bits set the first branch decides.
KXArticleClass KXApplicationController::checkProductCanBeOrdered(const KXArticleClass& articleClass)
{
    KXOrderGroup* cart = KXOrderGroup::instance();
    if (articleClass.mask() & 0x8000) {
        if (!cart->anyOrderContainsArticleClass(KXArticleClass(0x10000)))
            return articleClass;
        if (KXRequestCommon::instance()->askChangeToStandard()) {
            cart->downgradePremiumFotosToStandardFotos();
            return articleClass;
        }
        // The returned class is built from this one bit, so further bits of the requested mask are
        // not carried over. Callers must continue with the returned class and not with the one
        // they passed in.
        return KXArticleClass(0x10000);
    }
    if (articleClass.mask() & 0x10000) {
        if (!cart->anyOrderContainsArticleClass(KXArticleClass(0x8000)))
            return articleClass;
        if (KXRequestCommon::instance()->askChangeToPremium()) {
            cart->upgradeStandardFotosToPremiumFotos();
            return articleClass;
        }
        return KXArticleClass(0x8000);
    }
    return articleClass;
}

void KXApplicationController::loadStuff()
{
    KXPhotoFunFactory::loadDecoStuff();
}

// ---- project files ----------------------------------------------------------

namespace {

// A null element has an empty tag name and is therefore rejected too, so openProjectFile() can
// pass the root of an unreadable file without testing it first. The comparison is case-sensitive.
bool isProjectFileRoot(const QDomElement& root)
{
    const QString tag = root.tagName();
    // Ready-made projects name their root "fotobook".
    return tag == QLatin1String("product") || tag == QLatin1String("fotobook") || tag == QLatin1String("foto") ||
           tag == QLatin1String("shopcart");
}

// A file the check refused is named with the bound it oversteps; any other
// unreadable one is damaged.
void warnDamagedProjectFile(const QString& path, KXProjectFileCheck::Verdict verdict)
{
    KXRequest request;
    const QString shownPath = KXShortText::path(path);
    if (KXProjectFileCheck::isBeyondBounds(verdict)) {
        // Passing both strings to one arg() call fills the two markers in a single pass. With
        // chained calls, a path that itself contains %2 would have the description inserted into
        // it.
        request.warning(QCoreApplication::translate("KXApplicationController", "Projektdatei nicht lesbar"),
                        QCoreApplication::translate("KXApplicationController",
                                                    "Die Projektdatei %1 kann nicht geöffnet werden. %2")
                            .arg(shownPath, KXProjectFileCheck::describeFileForUser(verdict)),
                        QString(), nullptr, QStringLiteral("projectFileRefused"));
        return;
    }
    request.warning(QCoreApplication::translate("KXApplicationController", "Projektdatei defekt"),
                    QCoreApplication::translate("KXApplicationController",
                                                "Die Projektdatei %1 ist defekt und kann nicht gelesen werden.")
                        .arg(shownPath),
                    QString(), nullptr, QString());
}

}

void KXApplicationController::loadProjectFromFile()
{
    const QString chosen = KXRequestDiskAccess::instance()->getOpenFileName(
        2, KXKeyAccountTexts::defaultFilenameLoad(), tr("Bitte wählen Sie ein Projekt"), QString());
    // An empty name means that the dialog ended without a choice, which is not treated as an error
    // towards the user.
    if (chosen.isEmpty()) {
        qWarning(" -- No project given. Loading nothing!");
        return;
    }
    QString path = chosen;
    // The extension is added only where it is missing: "holiday" becomes "holiday.vbk", while
    // "A.VBK" and "a.xvbk" stay as they are. The second form needs its own test, since ".xvbk"
    // does not end in ".vbk".
    if (!path.endsWith(QLatin1String(".xvbk")) && !path.toLower().endsWith(QLatin1String(".vbk")))
        path += QStringLiteral(".vbk");
    loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
}

// Normal mode lets openProjectFile() offer the backup copy if the file turns out to be unreadable;
// other load modes fail without that offer.
void KXApplicationController::loadProjectFromFile(const QFileInfo& file)
{
    loadProjectFromFile(file, KXModelLoadNormal);
}

void KXApplicationController::loadProjectFromFile(const QAction& action)
{
    // The action has to carry the project path in its data; the menu text is not used.
    loadProjectFromFile(QFileInfo(action.data().toString()), KXModelLoadNormal);
}

// Product ids lead to the assistant and not to a file. An empty list falls back to the overload
// that lets the user choose a file.
void KXApplicationController::loadProjectFromFile(const QStringList& productIds)
{
    if (productIds.isEmpty()) {
        loadProjectFromFile();
        return;
    }
    KXPhotoFunController::instance()->dialogController()->startVBKAssistant(productIds);
}

// The entry for paths that may arrive before the program is ready. With a current mode it loads at
// once; without one it remembers the path until programModeChanged is emitted for the first time.
void KXApplicationController::loadProjectFromFile(const QString& path)
{
    if (myCurrentMode) {
        qWarning().noquote() << "now loading: " + path;
        loadProjectFromFile(QFileInfo(path), KXModelLoadNormal);
        return;
    }
    qWarning().noquote() << "loading soon: " + path;
    // Retried once the first mode is entered, not by spinning the event loop.
    QObject* waiting = new QObject(this);
    // The helper object serves as the connection's context, so deleting it ends the connection and
    // the path is loaded once. Each waiting path has a helper of its own. The queued signal delays
    // loading until the enterProgramMode() call that announced the mode has returned.
    connect(this, &KXApplicationController::programModeChanged, waiting, [this, path, waiting] {
        waiting->deleteLater();
        emit queueFileOpenRequest(path);
    });
}

// A path ending in .xvbk is treated as a folder with the project inside: "/p/a.xvbk" gives
// "/p/a.xvbk/data.vbk" if that file exists. In other cases the path comes back unchanged, and a
// missing file shows up later when it is read.
QFileInfo KXApplicationController::findRealProjectFileInfo(const QFileInfo& file) const
{
    if (file.absoluteFilePath().endsWith(QLatin1String(".xvbk"))) {
        const QFileInfo inside(file.absoluteFilePath() + QStringLiteral("/data.vbk"));
        if (inside.exists())
            return inside;
    }
    return file;
}

// The guarded entry for openings. Because the window keeps answering during an opening, a second
// request can arrive in the middle of it; it is put on the list and false is returned. That false
// means "not loaded by this call", as the file may still be opened afterwards.
bool KXApplicationController::loadProjectFromFile(const QFileInfo& file, KXModelLoadMode loadMode)
{
    if (myOpening) {
        myOpeningsAfterThis.append(qMakePair(file, loadMode));
        return false;
    }
    myOpening = true;
    const bool loaded = openProjectFile(file, loadMode);
    myOpening = false;
    // The list is emptied before the loop, so requests postponed again go into a fresh one. Zero
    // timers start the waiting files from the event loop. With two waiting, the second may fire
    // while the first is still opening, and it then simply goes back on the list.
    for (const auto& next : std::exchange(myOpeningsAfterThis, {}))
        QTimer::singleShot(0, this, [this, next] { loadProjectFromFile(next.first, next.second); });
    return loaded;
}

// Opens one file and reports whether its content was really loaded. It expects the opening flag to
// be set by loadProjectFromFile() and does not test it, which lets the backup recovery call it
// again from inside a running opening.
bool KXApplicationController::openProjectFile(const QFileInfo& file, KXModelLoadMode loadMode)
{
    loadStuff();
    const QFileInfo realFile = findRealProjectFileInfo(file);
    const QDir imageFolder = KXModelLoader::getImageDir(file);
    // The order is deliberate in effect: files still in the cloud are fetched first, and access is
    // requested only if that succeeded. Both steps precede the wait object, so their own dialogs
    // do not overlap with it.
    if (!checkForOffLoadedFiles(imageFolder) || !grantAccessProjectFileAndFolder(realFile, imageFolder))
        return false;

    bool loaded = false;
    // Read, checked and built while the window keeps answering; the user
    // may give a long opening up.
    KXResponsiveWait wait(tr("Das Projekt wird geöffnet …"));
    const KXProjectFileContent content = KXModelLoadController::readProjectFileAside(realFile, &wait);
    QDomElement root = content.root();
    // Well-formed XML of another kind (an image, a document) is as unreadable
    // as a damaged project.
    if (!isProjectFileRoot(root))
        root = QDomElement();
    // Tested before the root, because a cancelled reading may leave no usable root and would
    // otherwise be taken for a damaged file, with the backup being offered to a user who merely
    // gave up.
    if (content.isCancelled()) {
        qWarning().noquote() << "opening cancelled:" << realFile.absoluteFilePath();
    } else if (!root.isNull()) {
        // The root tag selects the way: a "foto" file only leads to a notice and counts as not
        // loaded, a "shopcart" restores the recent order through the order saver, and the
        // remaining project tags go to the editor. For those the start page is entered first,
        // which gives the mode being left the chance to refuse.
        if (root.tagName() == QLatin1String("foto")) {
            KXRequestDiskAccess::instance()->warnFotoVBK();
        } else if (root.tagName() == QLatin1String("shopcart")) {
            KXOrderSaver::instance()->restoreRecentOrder();
            loaded = true;
        } else if (changeTo(KXProgramModeStartPage)) {
            KXEditorLauncher::instance()->loadComplexProduct(realFile, content, loadMode, &wait);
            // Success is read from the resulting state. The start page was current just before the
            // launch, so finding the editor now means that the launch entered it. A cancelled wait
            // counts as a failure even if the editor was reached.
            loaded = currentModeID() == KXProgramModeEditor && !wait.wasCancelled();
            if (wait.wasCancelled())
                qWarning().noquote() << "opening cancelled:" << realFile.absoluteFilePath();
        } else {
            qWarning(" -- Loading canceled by user");
        }
    } else if (loadMode == KXModelLoadNormal) {
        // Restricted to normal mode so that it cannot repeat itself: the recovery reopens the file
        // in restored mode, and if that is unreadable as well, the opening ends with false.
        loaded = tryToRecoverTheBackupFile(realFile, content.verdict());
    }
    // Reached after success, cancellation and unreadable files alike, so the access granted above
    // is given back on each of these ways.
    forfeitAccessProjectFileAndFolder(realFile, imageFolder);
    KXOrderDeadlineController::instance()->enterEditor();
    return loaded;
}

// Offers to put the backup in place of an unreadable project file and then opens the result.
// Without a backup, or if replacing fails, the user is told about the damage; if the user declines
// the offer, it returns false without a further message.
bool KXApplicationController::tryToRecoverTheBackupFile(const QFileInfo& file, KXProjectFileCheck::Verdict verdict)
{
    const QString path = file.absoluteFilePath();
    qWarning().noquote() << "project file could not be read:" << path;
    // The backup lies beside the file that was actually read: "a.vbk~" for "a.vbk", and
    // "a.xvbk/data.vbk~" for a project folder, because the caller passes the resolved path.
    const QFileInfo backup(path + QLatin1Char('~'));
    if (!backup.exists() || !backup.isFile()) {
        warnDamagedProjectFile(path, verdict);
        return false;
    }
    if (!KXRequestModel::instance()->shouldWeLoadTheBackupFile(file, backup))
        return false;
    // One atomic replace: the project file never vanishes, the damaged one
    // stays beside it under a new name, and on any failure both files are
    // as they were.
    const QString damagedCopy = KXFileReplacer::freeNameBeside(path, QStringLiteral(".defekt"));
    if (!KXFileReplacer::replaceWithCopy(backup.absoluteFilePath(), path, damagedCopy)) {
        qWarning().noquote() << "backup could not replace the project file:" << path;
        warnDamagedProjectFile(path, verdict);
        return false;
    }
    qWarning().noquote() << "damaged project file kept as:" << damagedCopy;
    // Calls openProjectFile() directly, since the opening flag is still set and
    // loadProjectFromFile() would merely put the file on the waiting list. The new QFileInfo
    // avoids cached attributes of the file that was just replaced.
    return openProjectFile(QFileInfo(path), KXModelLoadRestored);
}

// Makes sure that the files in the image folder are on the local disk before the project is read.
// Returns true at once if none are missing, and false only if the progress dialog reports a
// cancellation, which stops the opening.
bool KXApplicationController::checkForOffLoadedFiles(const QDir& folder)
{
    const int total = getListOfOffLoadedFiles(folder).size();
    if (total == 0)
        return true;
    KXLogger* logger = KXLogger::instance();
    logger->legacyLog(QStringLiteral("STATISTICS:clouddownload SERVCIE:icloud ACTION:startdownload REMAINING:%1").arg(total));
    KXProgressDialogController progress;
    progress.openProgress(QCoreApplication::translate("KXApplicationController", "Von OneDrive nachladen",
                                                      "Fortschrittsbalken"),
                          total, nullptr);
    progress.removeCancelAndCloseButtons();
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    platform->requestDownloadOfOffLoadedFiles(folder.absolutePath());
    // The folder is listed anew on every round, about 100 ms apart, so the end is recognised by
    // the list being empty and not by a message about each file. With 12 files at the start and 5
    // still missing, the bar shows 7.
    forever {
        const int remaining = getListOfOffLoadedFiles(folder).size();
        if (remaining == 0) {
            progress.closeProgress(0);
            logger->legacyLog(QStringLiteral("STATISTICS:clouddownload SERVCIE:icloud ACTION:finishdownload REMAINING:%1").arg(0));
            return true;
        }
        logger->legacyLog(QStringLiteral("STATISTICS:clouddownload SERVCIE:icloud ACTION:downloading REMAINING:%1").arg(remaining));
        progress.setProgress(total - remaining);
        if (progress.wasCancelled()) {
            logger->legacyLog(QStringLiteral("STATISTICS:clouddownload SERVCIE:icloud ACTION:canceldownload REMAINING:%1").arg(remaining));
            return false;
        }
        platform->wait(100);
    }
}

QStringList KXApplicationController::getListOfOffLoadedFiles(const QDir& folder) const
{
    return KXPlatformIndependent::instance()->offLoadedFiles(folder.absolutePath());
}

// Opens access to the project and its images, then checks that both can be read. A project folder
// is handled as one unit: for "/p/a.xvbk/data.vbk" access is opened to "/p/a.xvbk", and the image
// folder is not examined separately.
bool KXApplicationController::grantAccessProjectFileAndFolder(const QFileInfo& file, const QDir& folder)
{
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    if (file.canonicalFilePath().endsWith(QLatin1String(".xvbk/data.vbk"))) {
        platform->openAccessToUrl(QUrl::fromLocalFile(file.canonicalPath()).toString());
        return grantAccessProjectFile(QFileInfo(file.canonicalPath()));
    }
    platform->openAccessToUrl(QUrl::fromLocalFile(file.canonicalFilePath()).toString());
    // For a QDir, canonicalPath() is the folder itself, whereas for the QFileInfo above it is the
    // folder that contains the file.
    platform->openAccessToUrl(QUrl::fromLocalFile(folder.canonicalPath()).toString());
    return grantAccessProjectFile(file) && grantAccessProjectFolder(folder);
}

bool KXApplicationController::grantAccessProjectFile(const QFileInfo& file)
{
    // Only sandboxed platforms need the user to grant access explicitly;
    // this platform has no sandbox.
    return !KXPlatformIndependent::instance()->isSandboxed() || file.isReadable() || !file.exists();
}

// A folder that does not exist counts as granted, so a project without an image folder can still
// be opened.
bool KXApplicationController::grantAccessProjectFolder(const QDir& folder)
{
    return !KXPlatformIndependent::instance()->isSandboxed() || QFileInfo(folder.absolutePath()).isReadable()
           || !folder.exists();
}

// Makes the same distinction as grantAccessProjectFileAndFolder(), and the two must stay in step:
// access has to be released under the URL for which it was opened, which for a project folder is
// the folder and not the file inside.
void KXApplicationController::forfeitAccessProjectFileAndFolder(const QFileInfo& file, const QDir& folder)
{
    KXPlatformIndependent* platform = KXPlatformIndependent::instance();
    if (file.canonicalFilePath().endsWith(QLatin1String(".xvbk/data.vbk"))) {
        platform->releaseAccessToUrl(QUrl::fromLocalFile(file.canonicalPath()).toString());
        return;
    }
    const QString fileUrl = QUrl::fromLocalFile(file.canonicalFilePath()).toString();
    const QString folderUrl = QUrl::fromLocalFile(folder.canonicalPath()).toString();
    platform->openAccessToUrl(fileUrl);
    platform->openAccessToUrl(folderUrl);
    platform->releaseAccessToUrl(fileUrl);
    platform->releaseAccessToUrl(folderUrl);
}

// Handles a call from another application in a fixed order: remember the URL, take over a photo
// folder from "file", then try "projectID". If that id leads to an existing file, the request ends
// with the project; otherwise it is passed on as a start screen action.
void KXApplicationController::handleExternalApplicationRequest(const QUrl& url)
{
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    registry->setExternalURLForThisSession(url);
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("file")))
        setExternalFotoSource(QUrl(query.queryItemValue(QStringLiteral("file"), QUrl::FullyDecoded)));
    const QString projectId = query.queryItemValue(QStringLiteral("projectID"), QUrl::FullyDecoded);
    if (!projectId.isEmpty()) {
        const QUrl path = registry->path(registry->idForExternalProjectId(projectId));
        if (path.isValid() && QFileInfo::exists(path.toLocalFile())) {
            // openExternalProject() loads only from the start page or before the first mode, so
            // the editor has to be left first. If it refuses, the whole request is dropped and the
            // open project stays.
            if (currentModeID() == KXProgramModeEditor && !enterProgramMode(KXProgramModeStartPage))
                return;
            openExternalProject(projectId);
            return;
        }
    }
    const QUrl startScreenUrl = toStartScreenUrl(url);
    if (startScreenUrl.isValid() && !startScreenUrl.isEmpty())
        openStartScreenRequest(startScreenUrl);
}

// The id is saved before anything is loaded, so it is kept even if no project file can be found
// for it.
void KXApplicationController::openExternalProject(const QString& projectId)
{
    KXFotoSettings* settings = KXFotoSettings::instance();
    settings->setExternalProjectID(projectId);
    settings->saveSettings();
    if (currentModeID() != KXProgramModeNone && currentModeID() != KXProgramModeStartPage) {
        KXGUISettings::instance()->mainWindowEditorReady();
        return;
    }
    KXProjectRegistry* registry = KXProjectRegistry::instance();
    const QUrl path = registry->path(registry->idForExternalProjectId(projectId));
    // The local path is a string and thus selects the overload that waits for the first mode, so
    // this also works during startup.
    if (path.isValid())
        loadProjectFromFile(path.toLocalFile());
    KXGUISettings::instance()->mainWindowEditorReady();
}

// Turns the last path segment into the scheme and keeps the query: a path "/a/b" with the query
// "x=1" becomes "b:?x=1". A request without a path gives an empty URL, which the caller ignores.
QUrl KXApplicationController::toStartScreenUrl(const QUrl& request)
{
    const QString path = request.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return QUrl();
    QUrl result;
    result.setScheme(path.split(QLatin1Char('/'), Qt::KeepEmptyParts).last());
    result.setQuery(request.query());
    return result;
}

// Outside the editor the action starts at once. From the editor the start page has to be entered
// first, and a refusal there discards the request.
void KXApplicationController::openStartScreenRequest(const QUrl& url)
{
    if (currentModeID() != KXProgramModeEditor) {
        KXStartScreenHtmlController::instance()->startAction(url);
        return;
    }
    if (!enterProgramMode(KXProgramModeStartPage))
        return;
    // The URL is captured by value, since the reference is gone by the time the timer fires. With
    // this object as context, the call is dropped if the controller is destroyed in the meantime.
    QTimer::singleShot(2000, this, [url] { KXStartScreenHtmlController::instance()->startAction(url); });
}

// ---- disk, actions, restart, quit -----------------------------------------

void KXApplicationController::checkDiskStatus()
{
    // After the first failed check the flag stays set, so a disk that remains full does not lead
    // to a new warning at each timer tick.
    if (myDiskWarningGiven)
        return;
    KXDiskSpaceChecker checker;
    if (!checker.check(QDir(KXBasisSettings::instance()->temporaryDirectory()), DISK_CHECK_SITUATION,
                       DISK_CHECK_REQUIRED_KB))
        myDiskWarningGiven = true;
}

// Runs after each announced mode change. The three actions are enabled first and the mode is told
// about the clipboard afterwards, so whatever it derives from the clipboard is not overwritten by
// the enabling.
void KXApplicationController::resetActionEnabledStatus()
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    for (int type : {3, 2, 28})
        registry->action(type)->setEnabled(true);
    if (myCurrentMode)
        myCurrentMode->clipboardContentChanged(QClipboard::Clipboard);
}

// The user is informed first, and then the registered action is triggered from code, so the
// restart takes the same way as when that action is chosen in the interface.
void KXApplicationController::informTheUserAndRestartTheSoftware()
{
    KXRequestNetwork::instance()->softwareMustBeRestarted();
    KXActionRegistry::instance()->action(154)->activate(QAction::Trigger);
}

// Does the clearing up before the program ends; it does not stop the event loop itself, which
// remains the caller's task.
void KXApplicationController::quitApplication()
{
    KXProgressDialogController progress;
    progress.openProgress(tr("Aufräumen..."), 6, myMainWindow, false);
    // Background saves must not write into folders that are removed below.
    KXBackgroundJobManager::prepareShutdown();
    KXNetworkingXTCI::instance()->sendUsageData(false);
    progress.advance();
    // The editor and the photo mode have separate containers, and either may be missing. Their own
    // folders are cleaned first, followed by the general cleaning that does not depend on a
    // container.
    if (KXFotoSafeContainer* container = KXPhotoFunController::instance()->currentSafeContainer())
        container->cleanUpTemporaryFolder();
    progress.advance();
    if (KXFotoSafeContainer* container = KXFotoModeController::instance()->currentSafeContainer())
        container->cleanUpTemporaryFolder();
    progress.advance();
    KXFotoSafeContainer::cleanUpTemporaryFolders();
    progress.advance();
    KXModelLoadController::onlineProjectManager()->cleanUpBeforeExit();
    progress.advance();
    progress.closeProgress(0);
}
