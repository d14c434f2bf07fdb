/*
 * Switches the main window between its normal view and the photo editor. gotoEditor filters the
 * pool, lets initEditorMode save the window's state and show the editor, then hands over the pool
 * and announces the entry. On the way back exitEditorMode starts the back transition, and
 * restorePreviousEditor puts the saved state back once that has finished. The state is kept in
 * single fields, so another entry overwrites it and a restore belongs to the latest one.
 */
#include "KXFotoEditorInterface.h"

#include "KXApplicationController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXFotoAccess.h"
#include "KXFotoEditorController.h"
#include "KXFotoEditorFactoryAdventure.h"
#include "KXFotoEditorWidget.h"
#include "KXFotoListRegistry.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXRequest.h"
#include "KXStoryboardDockWidgetManager.h"
#include "KXTransitionWidget.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QStackedWidget>

namespace {
KXApplicationController* application()
{
    return KXApplicationController::instance();
}

QWidget* mainWindow()
{
    return KXMainWindow::instance();
}
}

void KXFotoEditorInterface::setEditor(KXFotoEditorWidget* editor)
{
    myEditor = editor;
    if (!editor)
        return;
    connect(editor, &KXFotoEditorWidget::closeEditor, this, &KXFotoEditorInterface::exitEditor);
    connect(editor, &KXFotoEditorWidget::fotoEdited, this, &KXFotoEditorInterface::fotoEdited);
    connect(editor, &KXFotoEditorWidget::putIntoPreBooked, this, &KXFotoEditorInterface::markPreBooked);
    connect(editor, &KXFotoEditorWidget::startAdventureView, this, &KXFotoEditorInterface::startAdventureView);
    // gotoEditor emits this signal last, so setup runs with the pool and the configuration already
    // handed over.
    connect(this, &KXFotoEditorInterface::enteringFotoEditor, editor, &KXFotoEditorWidget::setup);
}

void KXFotoEditorInterface::setTransitionWidget(KXTransitionWidget* widget)
{
    myTransitionWidget = widget;
    // This connection completes the way back: with a transition widget, exitEditorMode leaves the
    // restoring to this signal.
    if (widget)
        connect(widget, &KXTransitionWidget::backTransitionFinished, this,
                &KXFotoEditorInterface::restorePreviousEditor);
}

void KXFotoEditorInterface::gotoEditor(const KXFotoEditPool& theFotos, const KXFotoEditorConfig& theConfig)
{
    // Decided by the current photo alone and before anything is filtered: a video leaves the
    // editor and the window untouched, even if the pool holds other photos.
    if (KXFotoAccess::isVideo(theFotos.currentFoto())) {
        emit editExplorerVideo(theFotos.currentFoto());
        return;
    }
    // The filter works on a copy, as the caller's pool is const. A pool left empty returns before
    // any window state has changed.
    KXFotoEditPool pool = theFotos;
    pool.removeUneditableFotos();
    if (pool.isEmpty())
        return;
    initEditorMode();
    myEditing = true;
    KXLogger::instance()->log(QStringLiteral("FOTOEDITOR ACTION:enter FOTOPOOLCOUNT:%1").arg(pool.count()));
    if (myEditor) {
        myEditor->setEditPool(pool);
        myEditor->configure(theConfig);
    }
    emit enteringFotoEditor();
}

void KXFotoEditorInterface::initEditorMode()
{
    // Must be read before activateCentralWidget below puts the editor in its place, or the way
    // back would lead to the editor itself.
    myPreviousWidget = application()->currentCentralWidget();
    if (myTransitionWidget)
        myTransitionWidget->prepareAnimation(mainWindow(), myEditor);
    // Painting is held back while docks and central widget change, so the steps in between do not
    // flicker; it resumes before the animation starts.
    mainWindow()->setUpdatesEnabled(false);
    application()->activateCentralWidget(myEditor);
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    KXDetailsDockWidgetManager* details = KXDetailsDockWidgetManager::instance();
    // Hiding the docks hides the details dock too: its state is taken first.
    myDetailsDockVisible = details->isVisible();
    myVisibleDockWidgets = docks->visibleDockWidgets();
    docks->hideDockWidgets();
    // restorePreviousEditor picks the window by the same expression, so title and modified mark
    // return to the window they were taken from as long as the editor exists.
    QWidget* window = myEditor ? myEditor->window() : mainWindow();
    myWindowTitle = window->windowTitle();
    myWindowModified = window->isWindowModified();
    KXStoryboardDockWidgetManager::instance()->setVisible(false);
    details->setVisible(false);
    docks->setMainToolbarVisible(false);
    if (QStackedWidget* stack = application()->mainEditorStack(); stack && myTransitionWidget)
        stack->setCurrentWidget(myTransitionWidget);
    mainWindow()->setUpdatesEnabled(true);
    if (myTransitionWidget)
        myTransitionWidget->animate(KXTransitionWidget::AnimationForward);
}

// With a transition widget this only starts the way back, and the window is restored when the
// animation reports its end. Without one it is restored at once.
void KXFotoEditorInterface::exitEditorMode()
{
    if (myTransitionWidget)
        myTransitionWidget->prepareAnimation(myEditor, nullptr);
    if (QStackedWidget* stack = application()->mainEditorStack(); stack && myTransitionWidget)
        stack->setCurrentWidget(myTransitionWidget);
    // Cleared before the animation, so isEditing() already answers false while the back transition
    // runs.
    myEditing = false;
    if (myTransitionWidget)
        myTransitionWidget->animate(KXTransitionWidget::AnimationBack);
    else
        restorePreviousEditor();
}

void KXFotoEditorInterface::restorePreviousEditor()
{
    mainWindow()->setUpdatesEnabled(false);
    QWidget* window = myEditor ? myEditor->window() : mainWindow();
    window->setWindowTitle(myWindowTitle);
    window->setWindowModified(myWindowModified);
    KXDockWidgetManager* docks = KXDockWidgetManager::instance();
    docks->setMainToolbarVisible(true);
    // myPreviousWidget is a QPointer: if the widget was deleted during editing, it reads as null
    // and the stack keeps its page.
    if (QStackedWidget* stack = application()->mainEditorStack(); stack && myPreviousWidget)
        stack->setCurrentWidget(myPreviousWidget);
    application()->activateCentralWidget(myPreviousWidget);
    application()->restoreUIStatesForSelectedObjects();
    docks->showDockWidgets(myVisibleDockWidgets);
    mainWindow()->setUpdatesEnabled(true);
    // The storyboard dock follows the current program mode, the details dock its saved flag. Both
    // are set after showDockWidgets, so their visibility is decided here and not by the saved set.
    KXStoryboardDockWidgetManager::instance()->setVisible(application()->currentModeID() == KXProgramModeEditor);
    KXDetailsDockWidgetManager::instance()->setVisible(myDetailsDockVisible);
}

void KXFotoEditorInterface::exitEditor(const KXFoto& foto)
{
    Q_UNUSED(foto)
    exitEditorMode();
    // With a transition widget the saved state may not be back yet when listeners receive this.
    emit leavingFotoEditor();
}

void KXFotoEditorInterface::stopAdventureViewAndEditor()
{
    exitEditorMode();
    emit leavingFotoEditor();
    // Accepting the dialog comes last; it ends the execution in startAdventureView, which then
    // deletes the dialog.
    if (myAdventureDialog)
        myAdventureDialog->accept();
}

void KXFotoEditorInterface::markPreBooked(const KXFoto& foto, bool preBooked)
{
    KXFotoListRegistry::instance()->markPreBooked(KXFotoList{foto}, preBooked);
}

void KXFotoEditorInterface::startAdventureView(const KXFotoEditPool& theFotosToShow)
{
    if (theFotosToShow.isEmpty())
        return;
    // One adventure view at a time: a second request raises the open dialog and ignores the new
    // pool.
    if (myAdventureDialog) {
        myAdventureDialog->raise();
        return;
    }
    auto* dialog = new QDialog();
    dialog->setModal(true);
    dialog->setWindowTitle(tr("Großansicht"));
    myAdventureDialog = dialog;
    KXFotoEditorWidget* adventure = KXFotoEditorFactoryAdventure().createAdventureWidget(dialog);
    auto* layout = new QHBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(adventure);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    if (myEditor)
        adventure->configure(myEditor->controller()->fotoEditorConfig());
    adventure->setEditPool(theFotosToShow);
    connect(adventure, &KXFotoEditorWidget::stopAdventureView, dialog, &QDialog::accept);
    // A photo removed in the large view is removed from the embedded editor as well, so the two do
    // not drift apart.
    if (myEditor)
        connect(adventure->controller(), &KXFotoEditorController::fotoRemoved, myEditor->controller(),
                &KXFotoEditorController::removeFoto);
    connect(adventure->controller(), &KXFotoEditorController::closeEditor, this,
            &KXFotoEditorInterface::stopAdventureViewAndEditor);
    connect(adventure->controller(), &KXFotoEditorController::markPreBooked, this,
            &KXFotoEditorInterface::markPreBooked);
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
    KXRequest::execDialog(dialog);
    // Takes the layout and the adventure widget along and resets the QPointer myAdventureDialog to
    // null, which lets the next call open a new view.
    delete dialog;
}

void KXFotoEditorInterface::quitEditor()
{
    if (myEditor)
        myEditor->quitEditor();
}

void KXFotoEditorInterface::undo()
{
    if (myEditor)
        myEditor->undo();
}

void KXFotoEditorInterface::redo()
{
    if (myEditor)
        myEditor->redo();
}
