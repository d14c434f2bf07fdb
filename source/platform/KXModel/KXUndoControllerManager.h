#pragma once

#include "KXSingleton.h"

class KXModel;
class KXUndoController;

// Gives each product its undo controller (created on first request, owned
// by the product).
class KXUndoControllerManager : public KXSingleton<KXUndoControllerManager>
{
    friend class KXSingleton<KXUndoControllerManager>;

public:
    static KXUndoController* controller(KXModel* model);
    void clearUndoStack(KXModel* model);
    // An editing step of the product is half done.
    static bool isInsideMacro(KXModel* model);
    void clearAllUndoStacks();

private:
    KXUndoControllerManager() = default;
};
