#include "KXMacro.h"

#include "KXModel.h"
#include "KXUndoController.h"

KXMacro::KXMacro(KXModel* model) : myModel(model) {}

KXMacro::~KXMacro()
{
    // A macro left open would swallow every later change into its step.
    while (myOpen > 0)
        endMacro();
}

void KXMacro::beginMacro()
{
    if (!myModel)
        return;
    myModel->undoController()->beginMacro();
    ++myOpen;
}

void KXMacro::endMacro()
{
    if (myOpen == 0)
        return;
    --myOpen;
    if (myModel)
        myModel->undoController()->endMacro();
}
