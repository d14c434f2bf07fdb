/*
 * Wraps a QUndoStack and counts open macros in myDepth, which decides whether a change is recorded
 * or merely carried out. The model is marked as changed when the outermost macro closes, after a
 * mergeable push outside macros, and after undo or redo. Each controller also enters itself in a
 * static list that allControllers() reads.
 */
#include "KXUndoController.h"

#include "KXModel.h"

#include <QUndoCommand>

namespace {
// A QPointer, so it reads null once the controller is destroyed.
QPointer<KXUndoController>& tavInstance()
{
    static QPointer<KXUndoController> controller;
    return controller;
}

QList<QPointer<KXUndoController>>& liveControllers()
{
    static QList<QPointer<KXUndoController>> controllers;
    return controllers;
}
}

KXUndoController::KXUndoController(KXModel* model) : QObject(model), myModel(model)
{
    connect(&myStack, &QUndoStack::canUndoChanged, this, &KXUndoController::canUndoChanged);
    connect(&myStack, &QUndoStack::canRedoChanged, this, &KXUndoController::canRedoChanged);
    liveControllers().append(this);
}

QList<KXUndoController*> KXUndoController::allControllers()
{
    QList<KXUndoController*> result;
    QList<QPointer<KXUndoController>>& controllers = liveControllers();
    // Destroyed controllers have left null pointers behind; they are dropped here, not on
    // destruction.
    controllers.removeAll(QPointer<KXUndoController>());
    for (const QPointer<KXUndoController>& controller : qAsConst(controllers))
        result << controller.data();
    return result;
}

void KXUndoController::beginMacro(const QString& text)
{
    myStack.beginMacro(text);
    ++myDepth;
}

void KXUndoController::endMacro()
{
    if (myDepth == 0)
        return;
    // Lowered first, so slots called from the stack's endMacro() already see isRecording() as
    // false.
    --myDepth;
    myStack.endMacro();
    if (myDepth == 0 && myModel)
        myModel->setChanged();
}

void KXUndoController::record(QUndoCommand* command)
{
    if (myDepth > 0) {
        // push() runs the command's redo() itself and takes ownership.
        myStack.push(command);
        return;
    }
    command->redo();
    delete command;
}

void KXUndoController::pushMergeable(QUndoCommand* command)
{
    myStack.push(command);
    if (myDepth == 0 && myModel)
        myModel->setChanged();
}

void KXUndoController::setInstanceForTav()
{
    tavInstance() = this;
}

KXUndoController* KXUndoController::instanceForTav()
{
    return tavInstance();
}

void KXUndoController::undo()
{
    if (myDepth == 0 && myStack.canUndo()) {
        myStack.undo();
        if (myModel)
            myModel->setChanged();
    }
}

void KXUndoController::redo()
{
    if (myDepth == 0 && myStack.canRedo()) {
        myStack.redo();
        if (myModel)
            myModel->setChanged();
    }
}

void KXUndoController::clearUndoStack()
{
    myStack.clear();
    checkState();
}

void KXUndoController::checkState()
{
    // Sent even when nothing changed, so listeners can be brought up to date.
    emit canUndoChanged(myStack.canUndo());
    emit canRedoChanged(myStack.canRedo());
}
