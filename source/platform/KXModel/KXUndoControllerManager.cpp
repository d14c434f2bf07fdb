/*
 * Reaches a product's undo controller through its model and passes clearing and macro queries on
 * to it. A null model has no controller, is not cleared and counts as outside any macro.
 */
#include "KXUndoControllerManager.h"

#include "KXModel.h"
#include "KXUndoController.h"

KXUndoController* KXUndoControllerManager::controller(KXModel* model)
{
    return model ? model->undoController() : nullptr;
}

void KXUndoControllerManager::clearUndoStack(KXModel* model)
{
    if (KXUndoController* undo = controller(model))
        undo->clearUndoStack();
}

bool KXUndoControllerManager::isInsideMacro(KXModel* model)
{
    return model && controller(model)->isRecording();
}

void KXUndoControllerManager::clearAllUndoStacks()
{
    for (KXUndoController* undo : KXUndoController::allControllers())
        undo->clearUndoStack();
}
