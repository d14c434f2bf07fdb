#pragma once

#include "KXSingleton.h"

#include <QHash>

class KXModel;
class QUndoStack;

// One undo stack per product.
class KXUndoControllerManager : public KXSingleton<KXUndoControllerManager>
{
    friend class KXSingleton<KXUndoControllerManager>;

public:
    QUndoStack* undoStack(KXModel* model);
    void clearUndoStack(KXModel* model);

private:
    KXUndoControllerManager() = default;
    QHash<KXModel*, QUndoStack*> myStacks;
};
