/*
 * Switches the program to a mode by raising its central widget and adjusting actions, dock widgets
 * and window title around it. changeTo() goes through the application controller, while enter()
 * first asks the mode's own controller and then makes the changes in turn. leave() changes nothing
 * itself and only answers whether the mode may be left. The list of editor-only actions is static
 * and so shared by all modes.
 */
#include "KXProgramMode.h"

#include "KXActionRegistry.h"
#include "KXApplicationController.h"
#include "KXController.h"
#include "KXDockWidgetManager.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModeFactory.h"

#include <QDebug>
#include <QStackedWidget>

QList<int> KXProgramMode::myMenuActionsWhichAreEnabledOnlyInEditor;

KXProgramMode::KXProgramMode(KXProgramModeID id) : KXProgramModeAbstract(id) {}

KXProgramMode::~KXProgramMode() = default;

void KXProgramMode::setFactory(KXModeFactory* factory)
{
    // The mode owns the factory from here on; an earlier one that was never used is deleted.
    myFactory.reset(factory);
    // A new factory (a main window built anew) builds a new widget: the
    // old one may lie in another window's stack.
    myCentralWidget = nullptr;
}

KXController* KXProgramMode::controller() const
{
    // Null if the mode has no controller or one that is not a KXController; the clipboard methods
    // below then do nothing.
    return dynamic_cast<KXController*>(KXProgramModeAbstract::controller());
}

QWidget* KXProgramMode::centralWidget()
{
    if (myCentralWidget)
        return myCentralWidget;
    // Also reached when the built widget has been deleted by its owner, which clears the QPointer:
    // the answer stays null until a new factory is set.
    if (!myFactory)
        return nullptr;
    // Moved out before the build, so a factory serves one build and is deleted on return. A nested
    // call during the build finds no factory and gets null instead of building a second widget.
    std::unique_ptr<KXModeFactory> factory = std::move(myFactory);
    myCentralWidget = factory->buildCentralWidget();
    return myCentralWidget;
}

void KXProgramMode::raiseCentralWidget()
{
    QWidget* widget = centralWidget();
    if (!widget) {
        qWarning("Kein Widget für diesen ProgrammMode");
        return;
    }
    KXApplicationController* application = KXApplicationController::instance();
    application->activateCentralWidget(widget);
    if (QStackedWidget* stack = application->mainEditorStack())
        stack->setCurrentWidget(widget);
    widget->setFocus(Qt::OtherFocusReason);
}

bool KXProgramMode::enter()
{
    KXControllerAbstract* modeController = abstractController();
    // A refusal comes before the steps below, so actions, docks and caption are not touched by a
    // failed enter().
    if (!modeController || !modeController->checkEnterCondition())
        return false;
    // Entering the editor, for example, logs "TAV:MODECHANGE TO:2".
    if (!myReentering)
        KXLogger::instance()->log(QStringLiteral("TAV:MODECHANGE TO:%1").arg(modeID()));
    updateActionAccessibility();
    hideDockWidgets();
    raiseCentralWidget();
    modeController->prepareModus();
    // Emitted after the widget is raised and the controller has prepared the mode, but before the
    // window caption changes.
    emit aboutToShow();
    KXMainWindow::instance()->setWindowCaption(myWindowTitle);
    return true;
}

bool KXProgramMode::reenter()
{
    myReentering = true;
    const bool entered = enter();
    // Cleared whether or not the mode was entered, so the next ordinary enter() logs again.
    myReentering = false;
    return entered;
}

bool KXProgramMode::leave(KXProgramMode* newMode)
{
    return checkLeaveCondition(newMode);
}

bool KXProgramMode::checkLeaveCondition(KXProgramModeAbstract* newMode)
{
    KXControllerAbstract* modeController = abstractController();
    // A mode without a controller can be left freely, although enter() refuses such a mode.
    return !modeController || modeController->checkLeaveCondition(newMode);
}

void KXProgramMode::updateActionAccessibility()
{
    const int id = modeID();
    KXActionRegistry* registry = KXActionRegistry::instance();
    for (int type : qAsConst(myMenuActionsWhichAreEnabledOnlyInEditor))
        registry->setActionEnabled(type, id == KXProgramModeEditor);
    // Comes after the loop, so action 4 ends up enabled in the photo mode even if the list above
    // has just disabled it.
    if (id == KXProgramModeFotos)
        registry->setActionEnabled(4, true);
}

void KXProgramMode::hideDockWidgets()
{
    KXDockWidgetManager::instance()->hideDockWidgets();
}

bool KXProgramMode::changeTo()
{
    return KXApplicationController::instance()->enterProgramMode(this);
}

void KXProgramMode::clipboardCut()
{
    if (KXController* modeController = controller())
        modeController->clipboardCut();
}

void KXProgramMode::clipboardCopy()
{
    if (KXController* modeController = controller())
        modeController->clipboardCopy();
}

void KXProgramMode::clipboardPaste()
{
    if (KXController* modeController = controller())
        modeController->clipboardPaste();
}

void KXProgramMode::clipboardContentChanged(QClipboard::Mode mode)
{
    if (KXController* modeController = controller())
        modeController->clipboardContentChanged(mode);
}

void KXProgramMode::setMenuActionsWhichAreEnabledOnlyInEditor(const QList<int>& actionTypes)
{
    // Replaces the whole list; the actions themselves change only at the next
    // updateActionAccessibility().
    myMenuActionsWhichAreEnabledOnlyInEditor = actionTypes;
}
