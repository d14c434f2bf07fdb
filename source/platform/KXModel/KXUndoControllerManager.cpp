#include "KXUndoControllerManager.h"

#include "KXModel.h"

#include <QUndoStack>

QUndoStack* KXUndoControllerManager::undoStack(KXModel* model)
{
    if (!model)
        return nullptr;
    QUndoStack* stack = myStacks.value(model);
    if (!stack) {
        stack = new QUndoStack(model);
        myStacks.insert(model, stack);
        QObject::connect(model, &QObject::destroyed, [this, model] { myStacks.remove(model); });
    }
    return stack;
}

void KXUndoControllerManager::clearUndoStack(KXModel* model)
{
    if (QUndoStack* stack = undoStack(model))
        stack->clear();
}
