#include "KXProgramMode.h"

QList<int> KXProgramMode::myMenuActionsWhichAreEnabledOnlyInEditor;

void KXProgramMode::setMenuActionsWhichAreEnabledOnlyInEditor(const QList<int>& actionTypes)
{
    myMenuActionsWhichAreEnabledOnlyInEditor = actionTypes;
}

QList<int> KXProgramMode::editorOnlyActions()
{
    return myMenuActionsWhichAreEnabledOnlyInEditor;
}
